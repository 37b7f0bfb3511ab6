#pragma once

#include "fuel/mileage.h"
#include "fuel/trip_figures.h"
#include "platform/workbook.h"

namespace fenro {

/// Closes with the sum of each column, that of the km per litre too.
Workbook month_sheet_workbook(const CarMonth& choice, const MileageLines& lines);

QString mileage_search_title();
/// Closes with the sums and the means of the lines that have all three figures.
Workbook mileage_search_workbook(const MileageSearch& search, const MileageLines& lines);

Workbook estimate_workbook(QDate date, const QList<QStringList>& rows);

/// Named after the dates of its first and its last trip, of which there is at least one.
Workbook trip_report_workbook(const std::vector<MeasuredTrip>& trips);

} // namespace fenro
