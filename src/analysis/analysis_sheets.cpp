/*
 * Lays print-table rows out as workbooks. Four of the analyses go through listing, which repeats
 * one item's columns across the sheet and writes a line for each print row. The speed-band
 * analysis instead adds its rows up and writes three lines: distance, fuel and share. Both kinds
 * get their header block and column widths from analysis_sheet. Columns and cells are built
 * separately, so their number and order have to be kept in step by hand.
 */
#include "analysis/analysis_sheets.h"

#include "analysis/analysis_rows.h"
#include "analysis/sheet_frame.h"
#include "texts/analysis.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using SheetColumns = std::vector<SheetColumn>;

/// In characters. It holds a date of the header block, so that repeated columns come out equally wide.
constexpr int least_width = 12;

Workbook analysis_sheet(const QString& name, const QString& title, const ReportScope& scope, SheetColumns columns)
{
    // Whatever width a column came with is overwritten here, so setting one in the column builders
    // has no effect.
    for (SheetColumn& column : columns)
        column.width = least_width;
    return framed_sheet({.name = name, .title = title, .heading_row = 5, .columns = std::move(columns)},
                        {period_line(scope), car_line(scope), driver_line(scope, Text::Driver)}, 1);
}

/// `item` is the columns of one item, which repeat as often as a row has items.
Workbook listing(const QString& name, const QString& title, const ReportScope& scope, const PrintRows& rows,
                 RowShape shape, const SheetColumns& item)
{
    // One date column stands before the items. For over_speed_shape 6 items of 2 columns follow,
    // 13 columns in total, and a line below has the date and 12 values. `item` therefore needs as
    // many columns as the shape has fields per item, or the headings no longer stand over their
    // values.
    SheetColumns columns = {{Text::OperatingDate, CellKind::Date}};
    for (int count = 0; count < shape.items; ++count)
        columns.insert(columns.end(), item.begin(), item.end());

    Workbook book = analysis_sheet(name, title, scope, std::move(columns));
    // The date is blank while it equals that of the row above. Only neighbours are compared, so a
    // day that comes back after another one is written again. day_above starts empty, which lets
    // the first row show its date.
    for (QString day_above; const PrintRow& row : rows) {
        std::vector<CellValue> cells = {row.day == day_above ? QString() : row.day};
        // The copy ends at the shape's value count, which leaves out the serial numbers behind the
        // values of pack rows.
        cells.insert(cells.end(), row.values.begin(), row.values.begin() + shape.value_count());
        book.append(std::move(cells));
        day_above = row.day;
    }
    return book;
}

SheetColumn over_speed_time_column()
{
    return {Text::Overspeed.str() + ' ' + Text::Duration.str(), CellKind::Time};
}

SheetColumn speed_column(TextId heading)
{
    return {.heading = heading, .kind = CellKind::Number, .alignment = CellAlignment::Centre};
}

SheetColumns event_columns(TextId time, TextId speed_before, TextId speed_after)
{
    return {{time, CellKind::Time}, speed_column(speed_before), speed_column(speed_after)};
}

SheetColumns speed_band_columns()
{
    const auto figures = [](const QString& heading) { return SheetColumn{heading, CellKind::Number, 2}; };
    // The columns are one for the line's label, eleven numbered bands, the open top band and the
    // total: 14, in the order in which Excel_Speed_Rate pushes its cells.
    SheetColumns columns = {{.heading = Text::SpeedKmh, .alignment = CellAlignment::Left}};
    // Only the top band has a known range.
    for (int band = 1; band < speed_band_shape.items; ++band)
        columns.push_back(figures(Text::SpeedBand.str() + ' ' + QString::number(band)));
    columns.push_back(figures("101" + Text::AndAbove.str()));
    columns.push_back(figures(Text::Total));
    return columns;
}

} // namespace

Workbook Excel_Over_Speed(const ReportScope& scope, const PrintRows& rows)
{
    return listing("overspeed", Text::OverspeedAnalysis, scope, rows, over_speed_shape,
                   {over_speed_time_column(), speed_column(Text::SpeedKmh)});
}

Workbook Excel_Long_Over(const ReportScope& scope, const PrintRows& rows)
{
    // The heading reads as the duration text followed by the hour and minute texts in brackets.
    // Passing the three texts in one arg call keeps a percent sign in one of them from being taken
    // for a placeholder.
    const QString end_heading = QString("%1(%2:%3)").arg(Text::Duration.str(), Text::Hour.str(), Text::Minute.str());
    return listing("longover", Text::LongOverspeedAnalysis, scope, rows, long_over_speed_shape,
                   {over_speed_time_column(), {end_heading, CellKind::Time}});
}

Workbook Excel_Quick_Brake(const ReportScope& scope, const PrintRows& rows)
{
    return listing("brake", Text::QuickBrakeAnalysis, scope, rows, event_shape,
                   event_columns(Text::BrakeTime, Text::SpeedBeforeBrake, Text::SpeedAfterBrake));
}

Workbook Excel_Quick_Accel(const ReportScope& scope, const PrintRows& rows)
{
    return listing("gugan", "급가속 분석", scope, rows, event_shape,
                   event_columns(Text::AccelerationTime, Text::SpeedBeforeAcceleration, Text::SpeedAfterAcceleration));
}

Workbook Excel_Speed_Rate(const ReportScope& scope, const PrintRows& rows)
{
    // The days are summed first and the figures derived from the sums, so the sheet has one line
    // per figure however many days there are.
    const BandDistances distances = band_distances(rows);
    const double km_per_litre = scope.car.km_per_litre();
    std::vector<CellValue> km = {Text::OperatingDistance}, litres = {Text::FuelConsumed}, shares = {Text::Percentage};
    // Each pass adds one cell to each line, which keeps a band in the same column throughout. At 8
    // km per litre, 120 km in a band give 15 litres.
    for (int band = 0; band < speed_band_shape.items; ++band) {
        km.push_back(distances.km[band]);
        litres.push_back(distances.km[band] / km_per_litre);
        shares.push_back(distances.share(band));
    }
    // Distance and fuel end with a total under the last column. The share line gets none and stops
    // at the top band.
    km.push_back(distances.total_km());
    litres.push_back(distances.total_km() / km_per_litre);

    Workbook book = analysis_sheet("speedrate", Text::SpeedBandRate, scope, speed_band_columns());
    for (const std::vector<CellValue>& cells : {km, litres, shares})
        book.append(cells);
    return book;
}

} // namespace fenro
