#pragma once

#include "common/config.h"
#include "platform/database.h"

#include <QDate>

#include <map>

namespace fenro {

/// The marks of a period, made of the days that begin within it.
struct MarksTrend {
    QDate first;
    QDate last;
    /// By start date; a date without a day is absent.
    std::map<QDate, double> marks;
    /// To two decimals.
    double Total_AVG = 0;
    /// The working days; 0 when there is nothing to show.
    int Date_Count = 0;
    /// Of a driver's first day.
    QString PackSerial;
    QString MachineSerial;

    /// The days from the first date to the last, both counted.
    int search_days() const { return static_cast<int>(std::abs(first.daysTo(last) + 1)); }
};

/// One driver's marks from `first` to `last` (YYMMDD). The days that have speeds are scored anew by `criteria` and
/// their marks stored, all or none; the total is the average of those. A day of a car whose limit is not known stores
/// none of them and throws a Failure.
MarksTrend DB_Search_DayAVG(Database& database, const Criteria& criteria, const QString& first, const QString& last,
                            const QString& driver);

/// The stored marks of all drivers, averaged by date. The total is the average of the days, not of the dates.
MarksTrend DB_Search_AvgDay(Database& database, const QString& first, const QString& last);

} // namespace fenro
