/*
 * Builds the header block of a workbook: the line functions pair captions with values from the
 * scope, and `framed_sheet` spreads them over the cells. Captions belong to the template and
 * values to the finished workbook, hence the two passes.
 */
#include "analysis/sheet_frame.h"

#include "texts/standard.h"

namespace fenro {

SheetHeaderLine period_line(const ReportScope& scope)
{
    return {{{Text::StartDay, scope.period.begin}, {Text::EndDay, scope.period.end}}};
}

SheetHeaderLine car_line(const ReportScope& scope)
{
    return {{{Text::CarCode, scope.car.code}, {Text::ManagementNumber, scope.car.management_number}}};
}

SheetHeaderLine driver_line(const ReportScope& scope, TextId name_caption)
{
    return {{{Text::DriverCode, scope.driver.code}, {name_caption, scope.driver.name}}};
}

Workbook framed_sheet(SheetTemplate layout, const std::vector<SheetHeaderLine>& lines, int value_offset,
                      int second_column)
{
    // Held back until the workbook exists, while the labels must be in the template before it is
    // moved away.
    std::vector<std::pair<CellAddress, CellValue>> values;
    for (int row = 2; const auto& [left, right] : lines) {
        // With an offset of 1 and second column 4, the first line fills A2, B2, D2 and E2.
        for (const auto& [column, entry] : {std::pair(1, left), std::pair(second_column, right)}) {
            layout.labels.push_back({{row, column}, entry.caption});
            values.push_back({{row, column + value_offset}, entry.value});
        }
        ++row;
    }

    layout.active_cell = "A3";
    Workbook book(std::move(layout));
    for (const auto& [cell, value] : values)
        book.set(cell, value);
    return book;
}

} // namespace fenro
