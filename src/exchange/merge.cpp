#include "exchange/merge.h"

#include "platform/failure.h"
#include "platform/jet_database.h"
#include "tripdb/day_store.h"
#include "tripdb/schema.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <map>
#include <set>

namespace fenro {
namespace {

/// Sudden accelerations and per-minute speeds: a file that has none leaves the stored ones.
bool survives_null(const QString& table, const QString& column)
{
    return column == "D_F5" && (table == "D_D2" || table == "D_D3");
}

QString merging_statement(const QString& table)
{
    const QStringList columns = columns_of(table);
    QStringList assignments;
    for (const QString& column : columns.mid(1))
        assignments << QString(survives_null(table, column) ? "%1 = coalesce(excluded.%1, %1)" : "%1 = excluded.%1")
                           .arg(column);
    return QString("INSERT INTO %1 (%2) VALUES (?%3) ON CONFLICT (D_F1) DO UPDATE SET %4")
        .arg(table, columns.join(','), QString(",?").repeated(assignments.size()), assignments.join(','));
}

/// A computed column yields values that the file does not hold: a few pages could fill the disk, or never end.
bool has_computed_columns(Database& source, const QString& table)
{
    for (Recordset columns = source.query("PRAGMA table_xinfo(" + table + ')'); columns.next();)
        if (columns.integer("hidden") != 0)
            return true;
    return false;
}

/// An index on an expression, or on the rows that a condition picks, has the integrity check compute a value for every
/// row of its table. One value may take seconds, which no progress handler can cut short. An export has none.
bool has_computed_indexes(Database& source)
{
    return source.exists(
        "SELECT 1 FROM pragma_table_list AS t JOIN pragma_index_list(t.name, t.schema) AS i"
        " WHERE i.partial OR EXISTS (SELECT 1 FROM pragma_index_xinfo(i.name, t.schema) WHERE cid = -2)");
}

/// The cars' totals and countdowns count each merged pack day once. A car that has a total here keeps it, and each
/// merged day of it books what it adds to what it booked before. A car that is new here, or has no total yet, takes
/// the file's total, which counts the file's days already.
class Bookings {
public:
    explicit Bookings(Database& database) : database_(database)
    {
        for (const QStringList& car : database.rows("SELECT D_F1, D_F24 FROM S_D1"))
            if (!car[1].trimmed().isEmpty())
                own_totals_.emplace(car[0], car[1]);
    }

    /// Notes a row of `table` that has been merged.
    void note(const QString& table, const Recordset& row)
    {
        if (table == "D_D1")
            days_.insert(row.text(0));
        else if (table == "S_D1")
            cars_.insert(row.text(0));
    }

    /// Once the file is merged.
    void book()
    {
        for (const QString& car : cars_)
            if (const auto own = own_totals_.find(car); own != own_totals_.end())
                database_.execute("UPDATE S_D1 SET D_F24 = ? WHERE D_F1 = ?", {own->second, car});
        for (const QString& day : days_) {
            const QString car = day.left(4);
            const bool total_came_with_it = cars_.contains(car) && !own_totals_.contains(car);
            book_stored_day(database_, day, car, total_came_with_it ? Booking::CountedInTheTotal : Booking::Difference);
        }
    }

private:
    Database& database_;
    std::map<QString, QString> own_totals_;
    std::set<QString> days_;
    std::set<QString> cars_;
};

void merge_sqlite_file(Database& database, const QString& path, const std::function<void(int)>& working)
{
    int tables_done = 0;
    Database source(path, Database::Access::Untrusted);
    source.on_progress([&] { working(tables_done); });
    if (std::ranges::any_of(merged_tables, [&](const char* table) { return has_computed_columns(source, table); }) ||
        has_computed_indexes(source))
        throw Failure("the file is no exported database");
    if (!source.is_sound())
        throw Failure("the file is damaged, or is no database");

    Transaction transaction(database);
    Bookings bookings(database);
    for (const QString table : merged_tables) {
        const QString statement = merging_statement(table);
        // In the file's own order, so that the later of two rows with one key wins.
        const QString all_rows = QString("SELECT %1 FROM %2 NOT INDEXED").arg(columns_of(table).join(','), table);
        for (Recordset rows = source.query(all_rows); rows.next();) {
            database.execute(statement, rows.values());
            bookings.note(table, rows);
        }
        working(++tables_done);
    }
    bookings.book();
    transaction.commit();
}

} // namespace

void merge_database(Database& database, const QString& path, const std::function<void(int)>& working)
{
    if (!is_jet_database(path))
        return merge_sqlite_file(database, path, working);

    std::map<QString, QStringList> tables;
    for (const char* table : merged_tables)
        tables[table] = columns_of(table);
    const QString converted = database.path() + ".incoming";
    const auto clear_up = qScopeGuard([&] { QFile::remove(converted); });
    convert_jet_database(path, tables, converted, [&] { working(0); });
    merge_sqlite_file(database, converted, working);
}

} // namespace fenro
