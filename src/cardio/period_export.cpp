#include "cardio/period_export.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "tripdb/schema.h"

#include <QFile>
#include <QRandomGenerator>

#include <climits>

namespace fenro {
namespace {

// Two sites that export one period give their files one name, so each export carries a random mark: the period file in
// its header, the archive as its comment. The marks made here are listed in a file, one a line.

QString marks_file(const ProgramFolder& folder)
{
    return folder.path("db/exports.txt");
}

QByteArray own_marks(const ProgramFolder& folder)
{
    return QFile::exists(marks_file(folder)) ? read_file(marks_file(folder)) : QByteArray();
}

void put_new_mark(const ProgramFolder& folder, Database& period)
{
    const QString mark = QString::number(QRandomGenerator::system()->bounded(1, INT_MAX));
    write_file(marks_file(folder), own_marks(folder) + mark.toUtf8() + '\n');
    period.execute_script("PRAGMA application_id = " + mark);
}

/// Empty for a file that has none.
QString mark_of(const QString& path)
{
    if (path.endsWith(".zip", Qt::CaseInsensitive))
        return zip_comment(path);
    try {
        return Database(path, Database::Access::Untrusted).value("PRAGMA application_id").value_or("");
    } catch (const Failure&) {
        return {};
    }
}

/// An earlier export gives way. A file of that name from another site is still to be imported, and is renamed.
void make_room(const ProgramFolder& folder, const QString& path)
{
    if (QFile::exists(path) && !is_own_export(folder, path))
        replace_file(path, unused_path(path));
}

Recordset rows_to_export(Database& database, const QString& table, const PeriodSelection& period)
{
    const QString all_rows = "SELECT * FROM " + table;
    if (table.startsWith("S_")) // a register
        return database.query(all_rows);
    const QString date = table == "D_S1" ? "substr(D_F1,9,6)" : "substr(D_F1,-6)";
    return database.query(all_rows + " WHERE " + date + " BETWEEN ?1 AND ?2 AND ?3 IN ('', substr(D_F1,1,4))",
                          {period.first, period.last, period.car});
}

void fill_template(Database& database, const ProgramFolder& folder, const PeriodSelection& period,
                   const std::function<void()>& working)
{
    Database target(folder.export_template());
    target.execute_script("PRAGMA synchronous = OFF"); // the next export makes it anew in any case
    Transaction transaction(target);
    put_new_mark(folder, target);
    for (const char* table : period_tables)
        for (Recordset rows = rows_to_export(database, table, period); rows.next();) {
            target.insert(table, rows.fields());
            if (working)
                working();
        }
    transaction.commit();
}

} // namespace

void Template_Clear(const ProgramFolder& folder)
{
    // SQLite would play these into the template. A run that was killed leaves one, and an archive may hold anything.
    for (const char* ending : {"-journal", "-wal", "-shm"})
        remove_file(folder.export_template() + ending);
    create_period_database(folder.export_template());
}

QString write_period_file(Database& database, const ProgramFolder& folder, const PeriodSelection& period,
                          const std::function<void()>& working)
{
    fill_template(database, folder, period, working);

    const QString path = folder.path("exp/" + period.first + period.last + ".mdb");
    make_room(folder, path);
    remove_file(path);
    if (QFile filled(folder.export_template()); !filled.copy(path))
        throw Failure(path + ": " + filled.errorString());
    return path;
}

QString compress_period_file(const ProgramFolder& folder, const QString& period_file,
                             const std::function<void()>& working)
{
    const QString archive = period_file.chopped(3) + "zip";
    make_room(folder, archive);
    make_zip(archive, period_file, mark_of(period_file), working);
    remove_file(period_file);
    return archive;
}

bool is_own_export(const ProgramFolder& folder, const QString& path)
{
    const QByteArray mark = mark_of(path).toUtf8();
    return !mark.isEmpty() && own_marks(folder).split('\n').contains(mark);
}

} // namespace fenro
