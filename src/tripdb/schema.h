#pragma once

#include "platform/database.h"

#include <array>
#include <memory>

namespace fenro {

/// Kept in the file's user_version. A file of an earlier version is brought up to date when it is opened.
inline constexpr int schema_version = 4;

/// The tables whose key is the day key and which travel with a day; its remark in D_D4 does not.
inline constexpr std::array day_tables = {"D_D1", "D_D2", "D_D3", "D_D7", "D_D8"};
/// The tables of an exported period.
inline constexpr std::array period_tables = {"D_D1", "D_D2", "D_D3", "D_D7", "D_D8", "D_S1", "S_D1", "S_D2"};

/// "D_F7" for 7.
QString field(int number);
QStringList columns_of(const QString& table);

/// Opens the trip database, which is created first, for its owner alone, when there is no such file and brought up to
/// date, in one transaction, when it is older. A file that is damaged, is something else or comes from a later version
/// is left as it is, and a Failure thrown. But for an upgrade, the time taken does not grow with it.
std::unique_ptr<Database> open_trip_database(const QString& path);

/// Creates or replaces a database with the empty `period_tables`.
void create_period_database(const QString& path);

} // namespace fenro
