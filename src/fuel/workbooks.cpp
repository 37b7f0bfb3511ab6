/*
 * Builds four workbooks out of mileage lines, estimate rows and measured trips, and hands each
 * back to the caller without saving it. Each builder describes name, title, labels and columns in
 * a template, fills the fixed cells above the table by address, and then appends rows from top to
 * bottom. Cells match headings by position alone, so a change to a column list needs the same
 * change in the code that appends the rows. The two mileage workbooks share the conversion of a
 * line into cells and an accumulator that writes the closing rows.
 */
#include "fuel/workbooks.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "fuel/estimate.h"
#include "texts/fuel.h"
#include "texts/standard.h"

#include <algorithm>

namespace fenro {
namespace {

using CellKind::Date, CellKind::DateTime, CellKind::Duration, CellKind::Number;

/// The first column holds sequence numbers, which stand in the centre.
std::vector<SheetColumn> numbered_columns(const QStringList& headings, const std::vector<CellKind>& kinds)
{
    // `headings` must hold at least one entry, because front() of an empty list is undefined.
    std::vector<SheetColumn> columns = sheet_columns(headings, kinds);
    columns.front().alignment = CellAlignment::Centre;
    return columns;
}

/// A line's cells from `first` on. A figure is a number exactly where `MileageLine::number` reads one, as the sums do,
/// and shows as many decimals as its text; any other text is written as it stands, also where it spells a number
/// ("1,234").
std::vector<CellValue> cells_of(const MileageLine& line, int first)
{
    // A line with fewer cells gives a shorter row, and one that ends before `first` gives none at
    // all.
    std::vector<CellValue> cells;
    for (int column = first; column < line.cells.size(); ++column) {
        // Trimmed so that trailing blanks do not count as decimals below: "12.5 " would otherwise
        // show two.
        const QString text = line.cells[column].trimmed();
        const std::optional<double> number = line.number(MileageLine::Column(column));
        // Columns before Km are identifying texts and keep their stored form, even where they
        // consist of digits.
        if (column < MileageLine::Km) {
            cells.emplace_back(line.cells[column]);
        } else if (!number) {
            cells.push_back(CellValue::as_written(line.cells[column]));
        } else {
            // The decimals are the characters after the point: "12.50" has its point at 2 and a
            // size of 5, which gives 5 - 2 - 1 = 2. Without a point there are none.
            const qsizetype point = text.indexOf('.');
            CellValue& figure = cells.emplace_back(*number, point < 0 ? 0 : text.size() - point - 1);
            figure.grouped = false;
        }
    }
    return cells;
}

// Running sums over the lines handed to add(). The km per litre is summed as a figure of its own
// and not derived from the other two: 100 km on 10 litres and 100 km on 20 litres sum to 15 and
// have a mean of 7.5, while 200 km over 30 litres would be 6.67.
struct MileageSums {
    double km = 0;
    double litres = 0;
    double km_per_litre = 0;
    int count = 0;

    void add(const MileageLine& line)
    {
        // A figure that cannot be read adds 0, yet the line still counts in `count`. A caller that
        // wants a mean of complete lines has to sort out the others first.
        km += line.number(MileageLine::Km).value_or(0);
        litres += line.number(MileageLine::Litres).value_or(0);
        km_per_litre += line.number(MileageLine::KmPerLitre).value_or(0);
        ++count;
    }

    /// Adds a row of the `leading` cells and the three sums over `divisor`, shown as 1234.50, without groups.
    void append_to(Workbook& book, std::vector<CellValue> leading, int divisor = 1) const
    {
        // The order has to be that of the columns Km, Litres and KmPerLitre, since the values
        // follow `leading` by position. Rounding comes after the division, so the stored sums keep
        // their full precision for a second row. `divisor` must not be 0.
        for (const double sum : {km, litres, km_per_litre}) {
            CellValue& figure = leading.emplace_back(round_half_away(sum / divisor, 2), 2);
            figure.grouped = false;
        }
        book.append(std::move(leading), RowStyle::Total);
    }
};

// The order of the columns is the order in which trip_report_workbook appends a trip's values.
SheetTemplate trip_report_template(const QString& name)
{
    return {.name = name,
            .title = Text::TripReportTitle,
            .labels = {{"A3", Text::Period}},
            .columns = {{Text::OperationDate, Date},
                        {Text::RouteNumber},
                        {Text::VehicleNumber},
                        {Text::Driver},
                        {Text::SegmentStartTime, DateTime},
                        {Text::SegmentEndTime, DateTime},
                        {Text::OperationTime, Duration},
                        {Text::OperationDistance.str() + " (km)", Number, 1},
                        {Text::TripOverspeedMinutes, Number},
                        {Text::QuickAccelerationCount, Number},
                        {Text::QuickBrakeCount, Number},
                        {Text::TripOverspeedRuns, Number}},
            .active_cell = "A3"};
}

} // namespace

Workbook month_sheet_workbook(const CarMonth& choice, const MileageLines& lines)
{
    // mid(1) drops the first heading because the rows start at the date; the car stands once, in
    // B3.
    Workbook book({.name = "dayfuel",
                   .title = Text::FuelEconomyCalculation,
                   .labels = {{"A3", Text::CarCode}, {"C3", Text::YearMonth}},
                   .columns = sheet_columns(month_sheet_headings().mid(1), {Date, Number})});
    book.set("B3", choice.car);
    book.set("D3", choice.year + " - " + choice.month);

    MileageSums sums;
    for (const MileageLine& line : lines) {
        book.append(cells_of(line, MileageLine::Date));
        sums.add(line);
    }
    // An empty row sets the lines apart from the total. Without any lines the total still follows,
    // with zeros.
    book.append({});
    // One leading cell fills the date column, so that the sums start under the first figure.
    sums.append_to(book, {"Total"});
    return book;
}

QString mileage_search_title()
{
    return Text::FuelExpense.str() + ' ' + Text::Statistics.str();
}

Workbook mileage_search_workbook(const MileageSearch& search, const MileageLines& lines)
{
    // The sequence heading is put in front here, and each row below gets its number in front to
    // match.
    Workbook book({.name = "fuellist",
                   .title = mileage_search_title(),
                   .labels = {{"A2", Text::RouteNumber}, {"C2", Text::YearMonth}},
                   .heading_row = 3,
                   .columns = numbered_columns(QStringList{Text::Sequence} + mileage_search_headings(),
                                               {Number, CellKind::Text, Date, Number})});
    book.set("B2", search.route);
    book.set("D2", search.first_day.toString("yy / MM / dd") + " - " + search.last_day.toString("yy / MM / dd"));
    book.merge("D2", "F2");

    MileageSums sums;
    for (int sequence = 0; const MileageLine& line : lines) {
        std::vector<CellValue> cells = cells_of(line, MileageLine::CarCode);
        cells.insert(cells.begin(), QString::number(++sequence));
        book.append(std::move(cells));
        // An incomplete line is listed and numbered but left out of both closing rows: of ten
        // lines with two incomplete, the sums and the mean cover eight.
        if (line.number(MileageLine::Km) && line.number(MileageLine::Litres) && line.number(MileageLine::KmPerLitre))
            sums.add(line);
    }
    // Three leading cells stand for sequence, car code and date, which brings the sums under their
    // figures.
    sums.append_to(book, {"총계", {}, {}});
    // Without a complete line there is nothing to divide by, so the row of means is left out and
    // the sums show 0.00.
    if (sums.count > 0)
        sums.append_to(book, {"일평균", {}, {}}, sums.count);
    return book;
}

Workbook estimate_workbook(QDate date, const QList<QStringList>& rows)
{
    // Unlike in the mileage search, no sequence is added: the headings and the rows must already
    // begin with it.
    Workbook book({.name = "day_fuel",
                   .title = "일일소모량조회",
                   .labels = {{"A3", Text::Date}},
                   .columns = numbered_columns(estimate_headings(), {Number, CellKind::Text, CellKind::Text, Number}),
                   .active_cell = "A5"});
    book.set("B3", date);
    book.append_list(rows);
    return book;
}

Workbook trip_report_workbook(const std::vector<MeasuredTrip>& trips)
{
    const auto date_of = [](const MeasuredTrip& each) { return each.stored.trip.date; };
    // front() and back() need at least one trip, as does minmax below. The name follows the order
    // of the list.
    Workbook book(trip_report_template(date_of(trips.front()) + '_' + date_of(trips.back())));
    // The period shown is that of the smallest and the greatest date, so it holds for trips in any
    // order, also where the name begins with a later date than it ends with.
    const auto [earliest, latest] = std::ranges::minmax(trips, {}, date_of);
    book.set("B3", Date_To_Dash(date_of(earliest)) + " ~ " + Date_To_Dash(date_of(latest)));
    book.merge("B3", "D3");

    for (const auto& [stored, figures] : trips) {
        const Trip& trip = stored.trip;
        book.append({trip.date, trip.route, trip.vehicle, trip.driver, trip.start, trip.end,
                     duration_text(round_half_even(trip.minutes)), round_half_away(figures.km, 3),
                     figures.over_speed_minutes, figures.sudden_accelerations, figures.sudden_brakings,
                     figures.over_speed_runs});
    }
    return book;
}

} // namespace fenro
