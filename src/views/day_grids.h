#pragma once

#include "platform/widgets/text_grid.h"
#include "views/day_view.h"

// The six grids of the daily report window, with their headings. They are set small, to fit one window together.
namespace fenro {

/// The columns of the totals row.
namespace TotalColumn {
enum { Caption, Duration, EmptyKm, LoadedKm, Km, Remarks, Count };
}

inline constexpr int least_operation_rows = 12;
inline constexpr int listed_maintenance_rows = 5;

TextGrid* operation_grid();
/// One row, whose columns stay under those of `operations`.
TextGrid* totals_grid(TextGrid& operations);
TextGrid* maintenance_grid();
/// Captions on the left, values on the right.
TextGrid* value_grid(const QString& name, int rows);

TextGrid* summary_grid();
void show_summary(TextGrid& summary, const DayTotals& totals);

} // namespace fenro
