#pragma once

#include "pack/day_blocks.h"
#include "pack/pack_dump.h"

#include <QDate>

// The sample days as a recorder leaves them in a pack.
namespace fenro::sample {

DayBlocks day_blocks(const DayRecord& day);

/// The content of the day file of `pack_day(car, date)`.
QByteArray day_file(int car, QDate date);

/// Writes the day's three blocks, and carries it into the system page's last-record stamp and totals.
void record_day(PackDump& pack, const DayRecord& day);

/// A pack that has never been read: that many days of the car, and the hour before its last stop.
PackDump pack(int car, int days, QDate last_day);

} // namespace fenro::sample
