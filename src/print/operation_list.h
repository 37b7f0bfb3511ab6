#pragma once

#include "print/daily_report.h"
#include "print/form_sheet.h"

namespace fenro {

/// Fills the left half of `form` with the operation rows and their totals. When there are more than it holds, it gets
/// a note instead, and the whole list goes onto pages that are added to `printout`.
void draw_operation_list(Printout& printout, FormSheet& form, const DailyReport& report);

/// YYMMDD or YYYYMMDD as YYYY.MM.DD.
QString dotted_date(const QString& date);

} // namespace fenro
