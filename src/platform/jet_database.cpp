#include "platform/jet_database.h"

#include "platform/database.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/isolation.h"

#include <QFileInfo>

#include <mdbtools.h>

#include <clocale>

// libmdb trusts its input: a damaged file can make it crash, loop or write out of bounds. It therefore runs only in a
// process of its own, whose end also frees what it allocated.
namespace fenro {
namespace {

constexpr int page_size = 4096;
/// In bytes of UTF-8; the longest stored text has 7200.
constexpr int longest_value = 1 << 16;

Failure damage(const QString& place)
{
    return Failure("the database is damaged: " + place);
}

/// A column, and the buffer that the library puts its value into at each row.
class BoundColumn {
public:
    BoundColumn(MdbTableDef* table, const QString& name)
    {
        const int number = mdb_bind_column_by_name(table, name.toUtf8().data(), text_.data(), nullptr);
        if (number < 1)
            throw Failure(QString("no column %1 in %2").arg(name, table->name));
        column_ = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, number - 1));
    }

    SqlValue value(MdbHandle* file) const
    {
        const std::string_view text = column_->cur_value_len > 0 ? text_.data() : "";
        if (column_->col_type == MDB_MEMO && column_->cur_value_len > 0)
            require_whole_memo(file, text);
        return text.empty() ? SqlValue(std::nullopt) : SqlValue(text);
    }

private:
    /// A memo whose pages are lost comes back short, without a word. A character takes at most two bytes, after a
    /// mark of two.
    void require_whole_memo(MdbHandle* file, std::string_view text) const
    {
        const std::size_t stored_bytes = mdb_get_int32(file->pg_buf, column_->cur_value_start) & 0x3fffffff;
        if (stored_bytes > 2 * text.size() + 2)
            throw damage(column_->table->name);
    }

    std::vector<char> text_ = std::vector<char>(longest_value);
    MdbColumn* column_;
};

void convert_table(MdbHandle* file, const QString& name, const QStringList& column_names, Database& target)
{
    MdbTableDef* table = mdb_read_table_by_name(file, name.toUtf8().data(), MDB_TABLE);
    if (!table || !mdb_read_columns(table))
        throw Failure("no table " + name);
    std::vector<BoundColumn> columns;
    for (const QString& column : column_names)
        columns.emplace_back(table, column);

    target.execute(QString("CREATE TABLE %1 (%2)").arg(name, column_names.join(',')));
    const QString insertion =
        QString("INSERT INTO %1 VALUES (?%2)").arg(name, QString(",?").repeated(column_names.size() - 1));
    unsigned rows = 0;
    for (mdb_rewind_table(table); mdb_fetch_row(table); ++rows) {
        SqlValues values;
        for (const BoundColumn& column : columns)
            values.push_back(column.value(file));
        target.execute(insertion, values);
    }
    // The library passes over what it cannot read.
    if (rows < table->num_rows)
        throw damage(name);
}

void convert(const QString& path, const std::map<QString, QStringList>& tables, const QString& target_path)
{
    std::setlocale(LC_NUMERIC, "C"); // number columns are printed by the C library
    MdbHandle* file = mdb_open(QFile::encodeName(path), MDB_NOFLAGS);
    if (!file)
        throw damage("its header");
    mdb_set_bind_size(file, longest_value);

    Database target(target_path);
    target.execute_script("PRAGMA page_size = 16384; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
    Transaction transaction(target);
    for (const auto& [name, columns] : tables)
        convert_table(file, name, columns, target);
    transaction.commit();
}

} // namespace

bool is_jet_database(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(19).mid(4) == "Standard Jet DB";
}

void convert_jet_database(const QString& path, const std::map<QString, QStringList>& tables, const QString& target,
                          const std::function<void()>& waiting)
{
    const qint64 size = QFileInfo(path).size();
    if (size % page_size != 0)
        throw damage("it is cut short");

    // A sound file is read at some 50 MB a second, and its texts do not grow by more than half.
    const IsolationLimits limits{.time = std::chrono::seconds(5 + size / 1'000'000), .file_size = 4 * size + (1 << 20)};
    remove_file(target);
    run_isolated(
        [&] {
            convert(path, tables, target);
            return QByteArray();
        },
        limits, waiting);
}

} // namespace fenro
