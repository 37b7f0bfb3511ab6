#pragma once

#include "pack/day_blocks.h"

#include <QDate>

// The sample days as a recorder leaves them in a pack.
namespace fenro::sample {

DayBlocks day_blocks(const DayRecord& day);

/// The content of the day file of `pack_day(car, date)`.
QByteArray day_file(int car, QDate date);

} // namespace fenro::sample
