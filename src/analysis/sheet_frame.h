#pragma once

#include "analysis/report_scope.h"
#include "platform/workbook.h"

#include <array>
#include <vector>

// The header block that the analysis and statistics workbooks begin with.
namespace fenro {

struct CaptionedValue {
    QString caption;
    CellValue value;
};

/// A row of the header block.
using SheetHeaderLine = std::array<CaptionedValue, 2>;

SheetHeaderLine period_line(const ReportScope& scope);
/// Code and management number.
SheetHeaderLine car_line(const ReportScope& scope);
/// Code and name.
SheetHeaderLine driver_line(const ReportScope& scope, TextId name_caption);

/// A workbook with the title in row 1 and the lines from row 2 on, ready for its table. A line's captions stand in
/// column A and in `second_column`, and each value `value_offset` columns to the right of its caption. It opens with
/// A3 active.
Workbook framed_sheet(SheetTemplate layout, const std::vector<SheetHeaderLine>& lines, int value_offset,
                      int second_column = 4);

} // namespace fenro
