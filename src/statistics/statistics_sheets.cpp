/*
 * Turns the finished tables of the daily and total reports into workbook sheets. Each Excel_
 * function makes a template from the table's layout, has framed_sheet add the header lines, and
 * hands the empty sheet to filled, which appends the data rows and then the summaries. The same
 * ReportColumn decides a column's kind and the value of its cells, so cell_kind and sheet_cell
 * have to change together.
 */
#include "statistics/statistics_sheets.h"

#include "analysis/sheet_frame.h"
#include "common/numbers.h"
#include "texts/standard.h"

namespace fenro {
namespace {

CellKind cell_kind(const ReportColumn& column)
{
    if (!column.format.isEmpty())
        return column.format == minutes_format ? CellKind::Duration : CellKind::Number;
    if (column.field == "start" || column.field == "end")
        return CellKind::Time;
    return column.field == "last_end" ? CellKind::DateTime : CellKind::Text;
}

SheetTemplate sheet_template(const QString& name, const ReportLayout& layout, int heading_row)
{
    SheetTemplate sheet{.name = name, .title = layout.title, .heading_row = heading_row};
    for (const ReportColumn& column : layout.columns) {
        const CellAlignment alignment = column.field == "number" ? CellAlignment::Centre : CellAlignment::Automatic;
        sheet.columns.push_back(
            {.heading = column.heading, .kind = cell_kind(column), .group = column.under, .alignment = alignment});
    }
    return sheet;
}

/// A figure keeps its whole precision, and shows the decimals that it has in the preview. The table holds a figure as a
/// number exactly where its sums count it, so a text in a figure's column is written as it stands, also where it spells
/// a number ("1,234", "1e3"): the column's numbers add up to its sum.
CellValue sheet_cell(const QVariant& cell, const ReportColumn& column)
{
    if (column.format.isEmpty())
        return cell.toString();
    bool is_number = false;
    const double number = cell.toDouble(&is_number);
    if (!is_number || cell.typeId() == QMetaType::QString)
        return CellValue::as_written(cell.toString());
    if (column.format == minutes_format)
        return std::chrono::minutes(round_half_even(number));
    // The decimals are counted in the formatted text: a figure shown as 12.50 leaves "50" behind
    // the point and gets two, one shown without a point gets none.
    return {number, format_number(number, column.format.toStdString()).section('.', 1).size()};
}

Workbook filled(Workbook book, const StatisticsTable& table)
{
    // Walks the layout's columns for rows and summaries alike, so both come out in the order of
    // the headings; value_of only finds the value for a field name.
    const auto cells_of = [&](const auto& value_of) {
        std::vector<CellValue> cells;
        for (const ReportColumn& column : table.layout.columns)
            cells.push_back(sheet_cell(value_of(column.field), column));
        return cells;
    };
    // A column whose field the data lacks has index -1, for which value() gives an empty QVariant
    // and so an empty cell.
    for (const ReportRow& row : table.data.rows)
        book.append(cells_of([&](const QString& field) { return row.value(table.data.fields.indexOf(field)); }));
    for (const ReportSummary& summary : table.data.summaries) {
        std::vector<CellValue> cells = cells_of([&](const QString& field) { return summary.cells.value(field); });
        // The label replaces whatever the first column would have shown, so a summary needs a
        // layout with at least one column.
        cells.front() = summary.label;
        book.append(std::move(cells), RowStyle::Total);
    }
    return book;
}

} // namespace

Workbook Excel_Driver_Day(const ReportScope& scope, const StatisticsTable& table)
{
    const std::vector header = {period_line(scope), driver_line(scope, Text::DriverFullName)};
    return filled(framed_sheet(sheet_template("driverday", table.layout, 4), header, 2), table);
}

Workbook Excel_Car_Day(const ReportScope& scope, const StatisticsTable& table)
{
    const std::vector header = {period_line(scope), car_line(scope)};
    return filled(framed_sheet(sheet_template("carday", table.layout, 4), header, 1), table);
}

Workbook Excel_Driver_Total(const ReportScope& scope, const StatisticsTable& table)
{
    return filled(framed_sheet(sheet_template("drivertotal", table.layout, 4), {period_line(scope)}, 1, 3), table);
}

Workbook Excel_Car_Total(const ReportScope& scope, const StatisticsTable& table)
{
    return filled(framed_sheet(sheet_template("cartotal", table.layout, 3), {period_line(scope)}, 1), table);
}

} // namespace fenro
