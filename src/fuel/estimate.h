#pragma once

#include "platform/database.h"

#include <QDate>
#include <QStringList>

// The fuel that a day used, estimated from its minutes and its sudden events without any refuelling.
namespace fenro {

/// The share of its reference mileage that a car reaches at a speed in km/h.
double speed_factor(int speed);

QStringList estimate_headings();
/// A row for each day of the date, by car code descending.
QList<QStringList> estimate_rows(Database& database, QDate date);

} // namespace fenro
