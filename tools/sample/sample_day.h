#pragma once

#include "tripdb/records.h"

#include <QDate>

// Made-up but believable bus days. The same car and date always give the same day.
namespace fenro::sample {

/// "0101" for car 0, "0102" for car 1, ...
QString car_code(int car);
/// The car's regular driver: "0501" for car 0, ...
QString driver_code(int car);

/// A day as a pack records it: runs with stops and layovers, a lunch break, over-speed and sudden brakings.
DayRecord pack_day(int car, QDate date);
/// The same day as its import from a card leaves it: distances in metres, accelerations, neither traces nor bands,
/// and figures without leading zeros.
DayRecord card_day(int car, QDate date);
/// The hour before that day's last stop.
SecondRecord last_hour(int car, QDate date);

} // namespace fenro::sample
