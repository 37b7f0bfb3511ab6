#pragma once

#include "pack/cls_io.h"
#include "platform/text.h"
#include "tripdb/records.h"

#include <optional>

// Reading the days of the pack in the serial reader, each as one transaction, and then the hour before its last stop.
// A damaged day is passed over and named by the result; any other failure ends the read. Nothing here shows a message.
namespace fenro {

/// Reads what was recorded since the pack's database-read stamp, and moves that stamp up to the first day that is
/// still missing. A damaged day holds the stamp back for one more read.
PackResult Pack_Reads(Program& app);

/// Why the days from `first` to `last` (YYMMDD) cannot be asked of the pack.
std::optional<TextId> range_objection(const QString& first, const QString& last, const PackSystem& pack);

/// Reads the days from `m_Sel_SDate` to `m_Sel_EDate`, and leaves the stamp alone.
PackResult Pack_Select_Reads(Program& app);

} // namespace fenro
