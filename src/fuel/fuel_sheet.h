#pragma once

#include "fuel/refuelling.h"
#include "platform/xls_sheet.h"

#include <optional>

// A fuel sheet has its year and month in B1, the day numbers in B2 to AF2, and from row 3 on a car to a row: its code
// in column A, its litres below the days.
namespace fenro {

/// The cell's text. A spreadsheet keeps a typed 0101 as the number 101, which gets its zeros back here.
QString car_code_in(const XlsSheet& sheet, CellAddress cell);

/// YYMM, from a date, a text such as "2024/05" or a number such as 2024.05; nothing when B1 names no month.
std::optional<QString> fuel_sheet_month(const XlsSheet& sheet);

struct FuelSheet {
    /// Car by car, in the order of the columns. Litres that are no number are among them, to be corrected.
    Refuellings entries;
    /// The addresses of those, and of the filled cells that have no day above them and so make no entry.
    QStringList invalid_cells;
};

/// Nothing when the sheet has no car, or its cars do not end before row 400.
std::optional<FuelSheet> read_fuel_sheet(const XlsSheet& sheet, const QString& month);

} // namespace fenro
