#pragma once

#include "platform/database.h"

#include <optional>

namespace fenro {

/// The first date (YYMMDD) on which the driver has days in several cars; under one car they would have one key.
std::optional<QString> clashing_date(Database& database, const QString& driver);

/// Moves every recorded day of the driver to that car, as one transaction. Remarks and per-second records stay, and
/// it books nothing: the cars' totals and countdowns stay as they are, and each moved day counts as booked under its
/// new key as under its old one (S_D17).
void move_days_to_car(Database& database, const QString& driver, const QString& car);

} // namespace fenro
