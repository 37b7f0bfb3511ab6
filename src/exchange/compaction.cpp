#include "exchange/compaction.h"

#include "platform/database.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "tripdb/schema.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopeGuard>

namespace fenro {
namespace {

/// Says which state of the database the waiting copy was made from.
QString origin_file(const ProgramFolder& folder)
{
    return waiting_copy(folder) + ".origin";
}

/// The header of an SQLite file counts its commits. The time tells a restored backup that has counted as far.
QByteArray state_of(const QString& database_file)
{
    constexpr int header_size = 100;
    QFile file(database_file);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(database_file + ": " + file.errorString());
    return file.read(header_size).toHex() + ' ' +
           QByteArray::number(file.fileTime(QFile::FileModificationTime).toMSecsSinceEpoch());
}

bool copy_is_current(const ProgramFolder& folder)
{
    if (!QFile::exists(folder.database_file()))
        return true; // the copy is all that is left
    // Opening undoes a write that was interrupted. It throws for a damaged database, whose copy must not be dropped.
    open_trip_database(folder.database_file());
    return QFile::exists(origin_file(folder)) && read_file(origin_file(folder)) == state_of(folder.database_file());
}

bool is_sound_trip_database(const QString& path, const std::function<void()>& working)
{
    try {
        const std::unique_ptr<Database> database = open_trip_database(path);
        database->on_progress(working);
        return database->is_sound();
    } catch (const Failure&) {
        return false;
    }
}

} // namespace

QString waiting_copy(const ProgramFolder& folder)
{
    return folder.path("db/temp2.mdb");
}

void CompactADODB(const ProgramFolder& folder, const std::function<void()>& working)
{
    const QString work_file = folder.path("db/Temp.mdb");
    const auto remove_work_files = [&] {
        QFile::remove(work_file);
        QFile::remove(work_file + "-journal");
    };
    remove_work_files();
    const auto clear_up = qScopeGuard(remove_work_files);

    const QByteArray origin = state_of(folder.database_file());
    Database database(folder.database_file());
    database.on_progress(working);
    // The copy is readable by no one who cannot read the database, also while it is written.
    create_empty_file(work_file, QFile::permissions(folder.database_file()));
    database.execute("VACUUM INTO ?", {work_file});

    remove_file(waiting_copy(folder)); // an older copy must never pass under the new origin
    write_file(origin_file(folder), origin);
    replace_file(work_file, waiting_copy(folder));
}

bool swap_in_waiting_copy(const ProgramFolder& folder, const std::function<void()>& working)
{
    const bool usable = copy_is_current(folder) && is_sound_trip_database(waiting_copy(folder), working);
    if (usable) {
        remove_file(folder.database_file() + "-journal"); // it would be played back into the wrong file
        replace_file(waiting_copy(folder), folder.database_file());
    }
    remove_file(waiting_copy(folder));
    remove_file(origin_file(folder));
    return usable;
}

} // namespace fenro
