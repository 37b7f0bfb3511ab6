/*
 * Builds the graph printouts. A GraphSheet opens one landscape page at the window's own scale, the
 * graph is drawn on its surface, and finish() adds title, header and table and hands the printout
 * over. The graph comes first because the drawing of the day, second and braking graphs returns
 * positions from which the texts around them are placed. The Report functions wrap these steps in
 * a lambda for print_pages(), so that a failure while drawing is reported like one while printing.
 * The values of the window's boxes arrive as a list of texts, which the tables pick by box number.
 */
#include "print/graph_reports.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "graph/braking_graph.h"
#include "graph/day_drawing.h"
#include "graph/marks_graph.h"
#include "print/graph_boxes.h"
#include "print/print_job.h"
#include "texts/standard.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace fenro {
namespace {

// One made with {} has two empty texts and keeps a place in its row open.
struct Entry {
    QString label;
    QString value;
};

using Table = std::vector<std::vector<Entry>>;

/// Where the texts stand around a graph. Each x is in the page's units, each y a fraction of its height.
struct Arrangement {
    /// The title's distance from the top, in its own heights.
    double title_drop;
    // The type size of the table, and of the header before it is shrunk to fit.
    double points;
    double header_left;
    // The firm's name ends here.
    double header_right;
    /// The header stands just above it.
    double header_y;
    double table_left;
    // A fraction of the page's height. The first row lies one spacing below 0.85: with 0.025, four
    // rows lie at 0.875, 0.9, 0.925 and 0.95.
    double row_spacing;
    // This sets the width of an entry and does not wrap a row, so no row of the table may hold
    // more entries than this.
    int entries_per_row;
    /// The share of an entry's width that its label has.
    double label_share;
};

/// In the page's units.
constexpr double header_inset = 100;

// Needs the layout that the drawing of the graph returns, so that header and table line up with
// the graph's labels and its right edge.
Arrangement around_full_graph(const GraphLayout& graph)
{
    return {.title_drop = 1,
            .points = 8,
            .header_left = graph.Graph_Label_X,
            .header_right = graph.Graph_Right,
            .header_y = 0.15,
            .table_left = graph.Graph_Label_X,
            .row_spacing = 0.025,
            .entries_per_row = 4,
            .label_share = current_language() == Language::Korean ? 0.5 : 0.75};
}

// For graphs that leave a wider margin. The left edges come from the caller; the header ends 100
// units before the right edge of the page. Three rows of the table lie at 0.88, 0.91 and 0.94 of
// the height.
Arrangement around_inner_graph(QSizeF scale, double header_left, double table_left)
{
    return {.title_drop = 0.5,
            .points = 9,
            .header_left = header_left,
            .header_right = scale.width() - header_inset,
            .header_y = 0.1,
            .table_left = table_left,
            .row_spacing = 0.03,
            .entries_per_row = 3,
            .label_share = 0.5};
}

/// One page under its title.
class GraphSheet {
public:
    // The surface is that of the page added here, so the printout has to be initialized first. The
    // order of the member declarations decides that, not the order of this list.
    GraphSheet(const QString& title, QSizeF scale)
        : printout_(title), surface_(printout_.add_page(Orientation::Landscape, scale))
    {
    }

    // The graph is drawn on this before finish() is called; after that the printout has been moved
    // out of the sheet.
    Surface& surface() { return surface_; }

    /// Adds the texts, and gives the finished page away.
    Printout finish(const Arrangement& at, const QString& header, const QString& firm, const Table& table)
    {
        // The anchor is counted in the text's own size: 0.5 centres it, and a negative second
        // figure pushes it below the point. With a drop of 1 the title starts one of its heights
        // below the top edge.
        surface_.text({surface_.scale_width() / 2, 0}, printout_.title(), serif(20), {0.5, -at.title_drop});
        draw_header(at, header, firm);
        draw_table(at, table);
        // A member is not moved by a plain return, hence the explicit move. The sheet must not be
        // used afterwards.
        return std::move(printout_);
    }

private:
    /// The header and the firm's name share a line. Only where they would run into each other are both set smaller.
    void draw_header(const Arrangement& at, const QString& header, const QString& firm)
    {
        Font font = serif(at.points);
        // Both texts are measured as one line with a space between them, at full size.
        const double needed = surface_.text_width(header + ' ' + firm, font);
        // The factor never exceeds 1, so short texts are not enlarged. Where 9000 units are free
        // and 10000 are needed, 8 points become 7.2.
        font.points *= std::min(1.0, (at.header_right - at.header_left) / needed);
        const double y = at.header_y * surface_.scale_height();
        // An anchor of 1.2 heights leaves a fifth of the text's height free between the header and
        // y.
        surface_.text({at.header_left, y}, header, font, {0, 1.2});
        surface_.text({at.header_right, y}, firm, font, {1, 1.2});
    }

    /// Each text starts at its column, and runs on over the columns after it as far as the next text of its row: it
    /// is set smaller only where it would run into that text, or off the page.
    void draw_table(const Arrangement& at, const Table& table)
    {
        // On a page 10000 units wide with four entries per row, an entry is 2450 wide; with a
        // label share of 0.5 its value starts 1225 after its label.
        const double width = 0.98 * surface_.scale_width() / at.entries_per_row;
        const double label_width = at.label_share * width;
        for (int row = 0; row < std::ssize(table); ++row) {
            const double y = (0.85 + (row + 1) * at.row_spacing) * surface_.scale_height();
            // Labels and values become one run of texts with their x, so that the loop below can
            // treat them alike when it looks for the next one.
            std::vector<std::pair<double, QString>> cells;
            for (double x = at.table_left; const Entry& entry : table[row]) {
                cells.emplace_back(x, entry.label);
                cells.emplace_back(x + label_width, entry.value);
                x += width;
            }
            for (auto cell = cells.begin(); cell != cells.end(); ++cell) {
                // Empty texts are passed over, so a text may also use the room of a blank value or
                // a blank entry after it.
                const auto next =
                    std::find_if(cell + 1, cells.end(), [](const auto& later) { return !later.second.isEmpty(); });
                // With the table at x 100 and entries 2450 wide, a value at 3775 followed by a
                // blank entry may reach to the label at 7450. The last text of a row may reach to
                // the page's edge.
                const double end = next == cells.end() ? surface_.scale_width() : next->first;
                draw_cell({cell->first, y, end - cell->first, 0}, cell->second, at.points);
            }
        }
    }

    // Keeps the width of one space free at the right, so that a text that fills its room does not
    // touch the next one.
    void draw_cell(const QRectF& room, const QString& text, double points)
    {
        const double gap = surface_.text_width(" ", serif(points));
        surface_.text_within(room.adjusted(0, 0, -gap, 0), text, serif(points), anchor::top_left);
    }

    // Must stay declared before surface_, whose initializer adds the page to it.
    Printout printout_;
    Surface& surface_;
};

QString labelled(TextId label, const QString& value)
{
    return label.str() + " : " + value;
}

/// In the system's short form, but with the whole year: the pages are filed.
QString print_date(const GraphPage& page)
{
    // The pattern takes a whole run of y, so "dd.MM.yy" becomes "dd.MM.yyyy", and a format that
    // has four already stays as it is.
    const QLocale system = QLocale::system();
    return system.toString(page.printed.date(),
                           system.dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy"));
}

// The date comes as finished text because second_page() adds the time to it. A missing value
// leaves its label standing, so the fields keep their order.
QString selection_header(const Cls_Report& selection, const QString& printed)
{
    return QStringList{labelled(Text::VehicleNumber, selection.car_code),
                       labelled(Text::ManagementNumber, selection.Car_Government),
                       labelled(Text::DriverCode, selection.Driver_Code),
                       Text::DriverName.str() + " :" + selection.Driver_Name, labelled(Text::PrintDate, printed)}
        .join("  ");
}

// The last six characters turn YYYYMMDD into YYMMDD and leave YYMMDD alone: 20240305 and 240305
// both go on as 240305.
QString period_header(const GraphPage& page)
{
    return labelled(Text::BeginningDate, Date_To_Dash(page.selection.Start_Date.right(6))) + "  ~  " +
           labelled(Text::EndingDate, Date_To_Dash(page.selection.End_Date.right(6))) + "      " +
           labelled(Text::PrintDate, print_date(page));
}

// value() gives an empty text for a number beyond the end of the list, so a shorter list leaves
// values blank instead of failing. With the sensor there are 16 entries in four full rows; without
// it the rpm is dropped and the car moves up to the first row.
Table operation_table(const QStringList& values, bool has_rpm_sensor)
{
    using enum OperationBox::Number;
    const Entry car{Text::CarCode, values.value(Car)};
    const Entry driver{Text::DriverCode, values.value(Driver)};
    const Entry time{has_rpm_sensor ? Text::DrivingTime : Text::OperationTime, values.value(CursorTime)};
    const Entry speed{Text::SpeedKmh, values.value(CursorSpeed)};
    const Entry rpm{Text::Rpm, values.value(CursorRpm)};
    const Entry distance{Text::OperatingDistance, values.value(CursorDistance)};
    const Entry start{Text::StartTime, values.value(StartTime)};
    const Entry end{Text::EndTime, values.value(EndTime)};
    const Entry total{Text::TotalOperatingDistance, values.value(Distance)};
    const Entry over_speeds{Text::OverspeedCount, values.value(OverSpeeds)};
    const Entry accelerations{Text::QuickAccelerationCount, values.value(Accelerations)};
    const Entry long_over_speeds{Text::LongOverspeedCount, values.value(LongOverSpeeds)};
    const Entry brakings{Text::QuickBrakeCount, values.value(Brakings)};
    const Entry over_revving{Text::EngineOverRotation, values.value(OverRevving)};
    const Entry under_drive{Text::UnderDriveCount, values.value(UnderDrive)};
    const Entry mark{Text::Marks, values.value(Mark)};
    if (has_rpm_sensor)
        return {{time, speed, rpm, distance},
                {car, driver, start, end},
                {total, over_speeds, accelerations, long_over_speeds},
                {brakings, over_revving, under_drive, mark}};
    // The blank third entry of the last row keeps the marks in the fourth column, where they also
    // stand in the table with rpm.
    return {{car, time, speed, distance},
            {driver, start, end, total},
            {over_speeds, accelerations, long_over_speeds, brakings},
            {over_revving, under_drive, {}, mark}};
}

// As in operation_table(), the sensor moves the car from the first row to the second and changes
// the label of the time. No row exceeds the four entries that around_full_graph() allows for.
Table second_table(const QStringList& values, bool has_rpm_sensor)
{
    using enum SecondBox::Number;
    const Entry car{Text::CarCode, values.value(Car)};
    const Entry driver{Text::DriverCode, values.value(Driver)};
    const Entry time{has_rpm_sensor ? Text::DrivingTime : Text::OperationTime, values.value(CursorTime)};
    const Entry speed{Text::SpeedKmh, values.value(CursorSpeed)};
    const Entry date{" 기록시작시각", values.value(Date)};
    const Entry end{" 기록종료시각", values.value(EndTime)};
    if (has_rpm_sensor)
        return {{time, speed}, {car, driver, date, end}};
    return {{car, time, speed}, {driver, date, end}};
}

// Its rows hold at most three entries, to suit around_inner_graph().
Table braking_table(const QStringList& values)
{
    using enum BrakingBox::Number;
    // A second without a reading leaves its box empty, and the unit is printed alone.
    const auto speed = [&](int box) { return values.value(box) + " Km/h"; };
    return {{{Text::CarCode, values.value(Car)}, {Text::DriverCode, values.value(Driver)}},
            {{Text::PackSerialNumber, values.value(PackSerial)},
             {Text::RecorderSerialNumber, values.value(RecorderSerial)}},
            {{Text::BrakeTime, values.value(BrakeTime)},
             {Text::SpeedBeforeBrake, speed(SpeedBefore)},
             {Text::SpeedAfterBrake, speed(SpeedAfter)}}};
}

// Header and table share one left edge at a twentieth of the width: 500 on a page 10000 units
// wide.
Arrangement around_marks(QSizeF scale)
{
    const double plot_left = 0.05 * scale.width();
    return around_inner_graph(scale, plot_left, plot_left);
}

} // namespace

Printout operation_page(const GraphPage& page, const DayGraph& graph, const Zoom& zoom, const Cls_Config& config)
{
    GraphSheet sheet(Text::OperationAnalysis, page.scale);
    // The cursor's x can be passed on unchanged because the page has the same scale as the
    // window's picture.
    const GraphLayout layout =
        DB_1440_DB(graph, sheet.surface(), config, {Out_Direction::FullPage, zoom, page.Line_Base});
    return sheet.finish(around_full_graph(layout), selection_header(page.selection, print_date(page)), config.U_Name,
                        operation_table(page.values, config.C_RPM));
}

Printout second_page(const GraphPage& page, const SecondGraph& graph, const Zoom& zoom, const Cls_Config& config)
{
    GraphSheet sheet(Text::SpeedBeforeStop, page.scale);
    const GraphLayout layout =
        DB_3600_DB(graph, sheet.surface(), config, {Out_Direction::FullPage, zoom, page.Line_Base});
    // Unlike the other pages, this one also shows the time of printing.
    const QString printed =
        print_date(page) + ' ' + QLocale::system().toString(page.printed.time(), QLocale::ShortFormat);
    return sheet.finish(around_full_graph(layout), selection_header(page.selection, printed), config.U_Name,
                        second_table(page.values, config.C_RPM));
}

Printout braking_page(const GraphPage& page, const DayRecord& day, int event, const Cls_Config& config)
{
    GraphSheet sheet(Text::DetailedSpeedAnalysis, page.scale);
    const BrakingGraph graph =
        Quick_Brack_Graph(day, event, sheet.surface(), Out_Direction::InsidePage, page.Line_Base);
    // The table lines up with the left edge that the graph returns, while the header starts
    // further out, at the fixed inset.
    return sheet.finish(around_inner_graph(page.scale, header_inset, graph.BLeft),
                        selection_header(page.selection, print_date(page)), config.U_Name, braking_table(page.values));
}

Printout average_marks_page(const GraphPage& page, const MarksTrend& trend, const Cls_Config& config)
{
    GraphSheet sheet(Text::AverageMarksGraph, page.scale);
    // Without any counted day no graph is drawn, but the page still gets its title, header and
    // table.
    if (trend.Date_Count > 0)
        Picture_Avg_Day_Base(trend, sheet.surface(), config.criteria(), Out_Direction::InsidePage);
    return sheet.finish(around_marks(page.scale), period_header(page), config.U_Name,
                        {{{Text::DriverCode, page.selection.Driver_Code},
                          {Text::TotalAverageMarks, format_number(trend.Total_AVG, "###,##0.0")}},
                         {{Text::SearchDayCount, QString::number(trend.search_days())},
                          {Text::WorkingDayCount, QString::number(trend.Date_Count)}}});
}

Printout daily_marks_page(const GraphPage& page, const MarksTrend& trend, const Cls_Config& config)
{
    GraphSheet sheet(Text::DailyMarksGraph, page.scale);
    if (trend.Date_Count > 0)
        Picture_Day_AVG_Base(trend, sheet.surface(), config.criteria(), Out_Direction::InsidePage);
    // This one text is printed under two labels in the table below.
    const QString average = number_text(round_half_away(trend.Total_AVG, 1));
    return sheet.finish(around_marks(page.scale),
                        labelled(Text::DriverCode, page.selection.Driver_Code) + "  " + period_header(page),
                        config.U_Name,
                        {{{Text::TotalAverageMarks, average},
                          {Text::AverageMarks, average},
                          {Text::WorkingDayCount, QString::number(trend.Date_Count)}}});
}

void Report_Operation(Program& app, const GraphPage& page, const DayGraph& graph, const Zoom& zoom)
{
    // The lambda holds the arguments by reference, so it has to run before this function returns.
    print_pages(app, 1156, [&] { return operation_page(page, graph, zoom, app.Obj_Config); });
}

void Report_Operation_360(Program& app, const GraphPage& page, const SecondGraph& graph, const Zoom& zoom)
{
    // Shares its location number with Report_Operation(). The source location that print_pages()
    // takes by default is that of the call, and so differs between the two.
    print_pages(app, 1156, [&] { return second_page(page, graph, zoom, app.Obj_Config); });
}

void Report_Quick_Brake(Program& app, const GraphPage& page, const DayRecord& day, int event)
{
    print_pages(app, 1155, [&] { return braking_page(page, day, event, app.Obj_Config); });
}

void Report_Avg_Day_G(Program& app, const GraphPage& page)
{
    const Cls_Report& of = page.selection;
    // The search runs inside the lambda, so that a database failure is reported under the same
    // location as one in drawing. It covers the period only and is not given the driver.
    print_pages(app, 1153, [&] {
        return average_marks_page(page, DB_Search_AvgDay(app.database(), of.Start_Date.right(6), of.End_Date.right(6)),
                                  app.Obj_Config);
    });
}

void Report_Day_AVG_G(Program& app, const GraphPage& page)
{
    const Cls_Report& of = page.selection;
    // Here the search also takes the driver and the current criteria, from which the days are
    // scored.
    print_pages(app, 1154, [&] {
        const MarksTrend trend = DB_Search_DayAVG(app.database(), app.criteria(), of.Start_Date.right(6),
                                                  of.End_Date.right(6), of.Driver_Code);
        return daily_marks_page(page, trend, app.Obj_Config);
    });
}

} // namespace fenro
