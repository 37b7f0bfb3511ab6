#pragma once

#include "pack/cls_io.h"
#include "tripdb/records.h"

// The system page of the pack in the serial reader. Nothing here shows a message.
namespace fenro {

PackSystem decode_system_page(const PackBlock& page);

/// The day of a stamp YYMMDDhhmm; invalid for a stamp of zeros, of letters or of a day that does not exist.
QDate stamp_day(const QString& stamp);
/// Whether a stamp or date is all zeros, as it is until it is first written.
bool is_blank_stamp(const QString& stamp);
/// 20YY-MM-DD hh:mm; empty unless the stamp is digits.
QString stamp_text(const QString& stamp);

/// What the check bytes say, NormalPack at best, or why they cannot be read.
PackResult Pack_Checks(Program& app);

/// Reads the system page into `Obj_DB(app).pack`, which never keeps an earlier pack's values, and into the pack
/// register. Done unless the page is unreadable, or is not that of a pack in use.
PackResult Pack_SysReads(Program& app);

/// The stamp at which the oldest day in the pack began, found by looking into every day block; empty when there is
/// none. Throws when the reader falls silent.
QString first_recorded_stamp(Program& app);

/// Writes the database-read stamp, but only into the pack whose system page was read last.
bool write_read_stamp(Program& app, const QString& stamp);

/// Code, name, employee number and registration number of every driver, in the order of the codes.
std::vector<QStringList> driver_choices(Database& database);
/// Whether a pack can hold the code.
bool is_driver_code(const QString& code);

enum class PackItem { DriverCode = 1 };

/// Writes into the system page. Done, ReaderGone, or PackError for a value that is unfit or was not taken.
PackResult Pack_Writes(Program& app, PackItem item, const QString& value);

} // namespace fenro
