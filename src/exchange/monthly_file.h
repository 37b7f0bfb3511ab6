#pragma once

#include "common/program.h"

namespace fenro {

/// Scrambles a text of digits: each pair, plus 100, becomes two hexadecimal characters. An odd number of digits gets a
/// leading zero first.
QString Line_Data_Comp(const QString& digits);

/// Writes <company code><YYMM>.SAM into the pack folder, a line for each recorded day of the month, and gives its path.
/// For a month without days it writes nothing and gives the empty text.
QString DB_To_File(Program& app, const QString& month);

} // namespace fenro
