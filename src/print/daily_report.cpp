/*
 * Builds the printed daily and extended forms from one day's report. Both start in draw_form,
 * which adds the page, draws the blank form and the shared contents, and hands back the sheet;
 * each form then adds its own lists and boxes. Most texts are only queued in the sheet, so settle
 * has to come after the last of them. A list that runs past the last row, or an expense that is no
 * number, throws a Failure, and then no form is returned.
 */
#include "print/daily_report.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "graph/day_drawing.h"
#include "platform/failure.h"
#include "print/blank_form.h"
#include "print/operation_list.h"
#include "texts/print.h"
#include "texts/standard.h"

#include <algorithm>
#include <optional>
#include <span>

namespace fenro {
namespace {

constexpr int failure_location = 1157;

// The stops between which one field of an entry is printed. The stops may be fractions, to keep a
// text off a rule.
struct Column {
    double left;
    double right;
    Anchor anchor = anchor::centre;
};

// It sets how many entries a list can hold: 30 - 5 + 1 = 26 for the maintenance list, and 18 for a
// list that starts in row 13.
constexpr int last_row = 30;

/// A list in the right half of the form. Its entries run on row by row, over the rows below it if need be, to the
/// last row of the form.
struct EntryList {
    // Names the list in the message when it has too many entries.
    TextId heading;
    int first_row;
    // Column n takes field n of an entry, so their order must follow the order of the fields.
    std::vector<Column> columns;
};

// Three columns for records of seven texts: draw_entry stops at the last column, so the other four
// are not printed on the daily form.
const EntryList maintenance_list{Text::MaintenanceDetails, 5, {{10, 13}, {13, 14}, {16.2, 18, anchor::middle_left}}};
const EntryList work_list{Text::WorkInformation, 13, {{13.05, 14.25}, {14.25, 15.45}, {15.55, 16.75}, {16.75, 17.85}}};
const EntryList allocation_list{
    Text::Cargo, 6, {{10, 11}, {11, 12}, {12.2, 14, anchor::middle_left}, {14, 15}, {15, 16}, {16, 17}, {17, 18}}};
const EntryList refuelling_list{
    Text::FuelConsumed, 13, {{13.1, 15, anchor::middle_left}, {15, 16}, {16, 17}, {17, 18}}};

// Fields without a column are ignored, and so are columns without a field.
void draw_entry(FormSheet& sheet, const EntryList& list, int index, std::span<const QString> fields)
{
    for (size_t field = 0; field < fields.size() && field < list.columns.size(); ++field) {
        if (fields[field].isEmpty())
            continue;
        // Tested only for a field with text, so empty entries below the last row do no harm. In
        // the maintenance list, index 25 lands in row 30 and fits, while a text at index 26 would
        // need row 31 and throws, naming 26 as the limit.
        if (list.first_row + index > last_row)
            throw Failure(Text::TooManyEntriesForForm.arg(QString::number(last_row - list.first_row + 1),
                                                          list.heading.str().trimmed()));
        const Column& column = list.columns[field];
        sheet.put(in_row(list.first_row + index, column.left, column.right), fields[field], serif(8), column.anchor);
    }
}

void draw_entries(FormSheet& sheet, const EntryList& list, const std::vector<Maint_Record>& entries)
{
    // The row follows from the index, so an entry with only empty texts still leaves its row
    // blank.
    for (int index = 0; index < std::ssize(entries); ++index)
        draw_entry(sheet, list, index, entries[index]);
}

/// The car and its recorder, and beside them the driver and the pack.
void draw_identification(FormSheet& sheet, int left, const DailyReport& report)
{
    // `left` is 0 on the daily form and 1 on the extended one, where the branch takes the first
    // column. Both blocks are two columns wide.
    const Cls_Report& selection = report.selection;
    sheet.put(in_row(2, left, left + 2), selection.car_code);
    sheet.put(in_row(3, left, left + 2), "M - " + report.graph.day.SysMachineNum);
    sheet.put(in_row(2, left + 2, left + 4), selection.Driver_Name + '/' + selection.Driver_Code);
    sheet.put(in_row(3, left + 2, left + 4), "P - " + report.graph.day.SysSerialNumber);
}

/// The tops of row 3's texts, whatever their size, are level with those of its 8-point ones.
double row_3_top(FormSheet& sheet)
{
    return sheet.point(0, 2.5).y() - sheet.surface().text_height(serif(8)) / 2;
}

/// Each date ends before the next text, in smaller type if need be.
void draw_dates(FormSheet& sheet, Form form, const QString& operating_date, QDate today)
{
    // The first date starts half a column to the right of the head's boxes, which end at stop 6 or
    // 5. The second ends at 11.9, just before the firm name at stop 12.
    const std::pair<Cell, QString> dates[] = {
        {in_row(3, form == Form::Daily ? 6.5 : 5.5, 8.8),
         Text::OperatingDate.str() + " : " + dotted_date(operating_date)},
        {in_row(3, 9, 11.9), Text::PrintDate.str() + " : " + today.toString("yyyy.M.d")}};
    const double top = row_3_top(sheet);
    for (const auto& [cell, text] : dates) {
        QRectF room = sheet.area(cell);
        // Moving the top of the room, together with the top_left anchor, lines the dates up with
        // the firm name although their type sizes differ.
        room.setTop(top);
        sheet.put_in(room, text, serif(form == Form::Daily ? 10 : 8), anchor::top_left);
    }
}

/// From column stop 12 to the right, whatever its length: over the boxes for the signatures if need be.
void draw_firm_name(FormSheet& sheet, const QString& name)
{
    // Drawn at once and not queued, so it is never shrunk, and settle makes the queued texts avoid
    // it.
    sheet.surface().text({sheet.point(12, 0).x(), row_3_top(sheet)}, name, serif(13));
}

void draw_working_times(FormSheet& sheet, const DayGraph& graph)
{
    // Without a full minute of driving the three boxes stay empty, even if there is a total time.
    if (graph.Sum_DriveTime < 1)
        return;
    int row = 12;
    // Rows 12 to 14 take the driving time, the rest and the total. A total of 600 with 420 of
    // driving gives 420, 180 and 600.
    for (const int minutes : {graph.Sum_DriveTime, graph.Total_Time - graph.Sum_DriveTime, graph.Total_Time})
        sheet.put(in_row(row++, 12, 13), duration_text(minutes));
}

void draw_counts(FormSheet& sheet, Form form, const DailyReport& report, bool has_rpm_sensor)
{
    const DayRecord& day = report.graph.day;
    const auto put = [&](int row, const QString& caption, const QString& value) {
        sheet.put(in_row(row, 13, 16), caption + "= " + value, serif(7), anchor::middle_left);
    };
    // A report without a mark still gets the caption, with nothing after the equals sign.
    put(21, Text::EvaluationMarks, report.mark ? QString::number(*report.mark) : QString());

    // The event counts as the daily report window shows and scores them, so that a damaged "2.5" prints 2 as it
    // shows; the engine's revolutions as the monthly upload file writes them.
    const bool extended = form == Form::Extended;
    const DayFigures figures = day.figures(day.OverSpeed_Count);
    // The order here is the order of rows 22 to 27. The daily form prints the last two captions as
    // well, but with 0 as their count.
    const std::pair<TextId, double> counts[] = {{Text::OverspeedCount, figures.over_speed_minutes},
                                                {Text::QuickAccelerationCount, figures.sudden_accelerations},
                                                {Text::QuickBrakeCount, figures.sudden_brakings},
                                                {Text::LongOverspeedCount, figures.long_over_speeds},
                                                {Text::EngineOverRotation, extended ? long_count_of(day.Engin) : 0},
                                                {Text::UnderDriveCount, extended ? whole_count_of(day.UnderDrive) : 0}};
    int row = 22;
    for (const auto& [caption, count] : counts)
        put(row++, caption, number_text(count));

    // Row 28 stays free between the counts and the sensors.
    put(29, Text::SpeedSensor.str() + "       ", sensor_state(day.Sec_Distance_Data));
    if (has_rpm_sensor)
        put(30, Text::RpmSensor.str() + "      ", sensor_state(day.Sec_RPM_Data));
}

/// A short remark stands in the middle row of its box; any other fills the box from the left.
void draw_remark(FormSheet& sheet, const QString& remark)
{
    // Row 18 is the middle one of rows 17 to 19, which make up the box.
    constexpr Cell one_line = in_row(18, 10.1, 15.5);
    // A line break always leads to the whole box, however short the text. An empty remark comes
    // through here too, and put_in then drops it.
    if (!remark.contains('\n') && sheet.surface().text_width(remark, serif(8)) < sheet.area(one_line).width())
        sheet.put(one_line, remark);
    else
        sheet.put({16.1, 18.9, 10.1, 17.95}, remark, serif(8), anchor::middle_left);
}

void draw_refuellings(FormSheet& sheet, const QStringList& refuellings)
{
    // Each refuelling is one text with its fields separated by commas, of which the first four are
    // printed. A text without a comma is skipped but keeps its row: if the first is empty, the
    // second still stands in row 14.
    for (int index = 0; index < refuellings.size(); ++index)
        if (const QStringList fields = refuellings[index].split(','); fields.size() > 1)
            draw_entry(sheet, refuelling_list, index, fields);
}

void draw_expenses(FormSheet& sheet, std::span<const QString> expenses)
{
    constexpr std::string_view money = "###,##0";
    double subtotal = 0;
    for (int index = 0; index < std::ssize(expenses); ++index) {
        // A blank expense leaves its box empty and is not an error, so it has to be caught before
        // the check for a number.
        if (expenses[index].trimmed().isEmpty())
            continue;
        const std::optional<double> amount = to_number(expenses[index]);
        if (!amount)
            throw Failure(Text::ExpenseIsNoNumber.arg(expenses[index]));
        // Expense n stands between stops 10 + n and 11 + n, so the eight expenses fill stops 10 to
        // 18 under their headings.
        sheet.put(in_row(18, 10 + index, 11 + index), format_number(*amount, money));
        // The sum is taken over the amounts themselves, not over their formatted texts. It is
        // printed even when all expenses are blank.
        subtotal += *amount;
    }
    sheet.put(in_row(19, 11, 13), format_number(subtotal, money));
}

/// Draws what both forms have, attachments included, and gives the first page for the rest.
FormSheet draw_form(Printout& printout, Form form, const DailyReport& report, const Cls_Config& config, QDate today)
{
    FormSheet sheet = FormSheet::form(printout);
    draw_blank_form(sheet, form);
    // The consumables and the line for the engine speed sensor depend on the configuration, so
    // their rows may be empty on either form.
    if (config.C_Oil)
        draw_consumables(sheet, form, report.selection.m_Maintenance);
    draw_identification(sheet, form == Form::Daily ? 0 : 1, report);
    draw_dates(sheet, form, report.selection.Start_Date, today);
    draw_firm_name(sheet, config.U_Name);
    draw_working_times(sheet, report.graph);
    draw_counts(sheet, form, report, config.C_RPM);
    DB_1440_DB(report.graph, sheet.surface(), config, {Out_Direction::InsidePage});
    draw_operation_list(printout, sheet, report);
    // The sheet goes back unsettled, so that the caller's texts are laid out together with those
    // queued here.
    return sheet;
}

} // namespace

QString sensor_state(const QString& samples)
{
    // Only the presence of samples counts, not their values: a day of zeros is still good.
    return samples.isEmpty() ? Text::Bad : Text::Good;
}

Printout daily_form(const DailyReport& report, const Cls_Config& config, QDate today)
{
    Printout printout(Text::DailyOperationReport);
    FormSheet sheet = draw_form(printout, Form::Daily, report, config, today);
    sheet.put(in_row(2, 4, 6), report.selection.Car_Government);
    draw_entries(sheet, maintenance_list, report.Maint_Rows);
    const WorkSummary& work = report.work;
    // The work information is a list of a single entry, so it stands in row 13.
    draw_entry(sheet, work_list, 0, std::array{work.start_time, work.end_time, work.distance, work.maximum_speed});
    // Removing the carriage returns leaves a plain line feed as the break that draw_remark and
    // fit_text look for.
    draw_remark(sheet, report.remark.trimmed().remove('\r').replace('\t', ' '));
    // Nothing may be put after this, or it would stay queued and be missing from the page.
    sheet.settle();
    return printout;
}

Printout extended_form(const DailyReport& report, const ExtendedEntries& entries, const Cls_Config& config, QDate today)
{
    // The position of the section in a Maint_Record, counted from 0. The first row decides for the
    // whole list: if its section is empty, no row is printed.
    constexpr int section_field = 4;
    Printout printout(Text::DailyOperationReport);
    FormSheet sheet = draw_form(printout, Form::Extended, report, config, today);
    sheet.put({1, 3, 0, 1}, entries.branch);
    // Rows without a transport section are maintenance, which this form does not list.
    if (!report.Maint_Rows.empty() && !report.Maint_Rows.front()[section_field].isEmpty())
        draw_entries(sheet, allocation_list, report.Maint_Rows);
    draw_refuellings(sheet, report.selection.m_C_Oil);
    draw_expenses(sheet, entries.expenses);
    sheet.settle();
    return printout;
}

void Report_Drive_Day(Program& app, const DailyReport& report)
{
    // The form is built within a function passed to print_pages, so that a Failure from the
    // building arises there and not here.
    print_pages(app, failure_location, [&] { return daily_form(report, app.Obj_Config, QDate::currentDate()); });
}

void Report_inspection_Day(Program& app, const DailyReport& report, const ExtendedEntries& entries)
{
    print_pages(app, failure_location,
                [&] { return extended_form(report, entries, app.Obj_Config, QDate::currentDate()); });
}

} // namespace fenro
