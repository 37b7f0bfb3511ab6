#include "print/operation_list.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "texts/standard.h"

namespace fenro {
namespace {

constexpr int duration_column = 4;

/// Where the list stands on a sheet. The totals follow its last row.
struct ListPlace {
    int first_row;
    int rows;
    int distance_column;
    int remark_column;

    constexpr int totals_row() const { return first_row + rows; }
};

constexpr ListPlace on_form{6, 13, 7, 8};
constexpr ListPlace on_attachment{2, 40, 5, 7};

constexpr TextId attachment_headings[] = {
    Text::Via,      Text::SegmentStartTime,  Text::SegmentEndTime,       Text::Details,
    Text::Duration, Text::OperationDistance, Text::NonOperationDistance, Text::Remarks};

Cell cell_at(int row, int column)
{
    return in_row(row, column, column + 1);
}

/// As many as the place holds, from the position `first` on.
void draw_rows(FormSheet& sheet, const ListPlace& place, const std::vector<Segment_Record>& rows, int first)
{
    for (int position = first; position < std::ssize(rows) && position < first + place.rows; ++position) {
        // A row without a start time may hold the user's words all the same.
        const Segment_Record& row = rows[position];
        const std::pair<int, QString> cells[] = {{0, position % 2 == 0 ? row.Seg_Via1 : row.Seg_Via2},
                                                 {1, row.Seg_Start_Text},
                                                 {2, row.Seg_End_Text},
                                                 {3, row.Seg_Status},
                                                 {duration_column, row.Seg_Time_Text},
                                                 {place.distance_column, row.Seg_Distance},
                                                 {place.remark_column, row.Seg_Remark}};
        for (const auto& [column, text] : cells)
            sheet.put(cell_at(place.first_row + position - first, column), text);
    }
}

void draw_totals(FormSheet& sheet, const ListPlace& place, int minutes, const QStringList& distances)
{
    sheet.put(cell_at(place.totals_row(), duration_column), duration_text(minutes));
    int column = place.distance_column;
    for (const QString& distance : distances)
        sheet.put(cell_at(place.totals_row(), column++), distance);
}

/// Centred between the first two column stops, in the middle of the list's first row, unless it would run off the
/// paper there: then in the middle of the row's left half. It lies on the rules of the row, which stay whole.
void draw_attachment_note(FormSheet& form)
{
    const QString note =
        QString("* %1 (%2) %3")
            .arg(Text::SeparateAttachment.str(), Text::OperationInformation.str(), Text::Reference.str());
    const Font font = serif(12, true);
    const double middle = on_form.first_row - 0.5;
    QPointF at = form.point(1.5, middle);
    if (at.x() < form.surface().text_width(note, font) / 2)
        at = form.point(4.5, middle);
    form.surface().text(at, note, font, anchor::centre);
}

/// Adds a ruled and headed page.
FormSheet Report_Attach_Page(Printout& printout, const Cls_Report& selection)
{
    constexpr int last_line = on_attachment.totals_row();
    FormSheet sheet = FormSheet::attachment(printout);
    sheet.surface().text({sheet.point(4, 0).x(), 0.06 * (form_scale.height() - 2)}, Text::OperationInformation,
                         serif(15, true), {0.5, -0.2});
    sheet.surface().text(
        sheet.point(0, 0),
        QString("M-%1 / P-%2 / %3").arg(selection.car_code, selection.Driver_Code, dotted_date(selection.Start_Date)),
        serif(8), {0, 1.3});

    sheet.rule_across({0, last_line, 0, 8});
    for (int stop = 0; stop <= 8; ++stop)
        sheet.rule_down(stop, 0, stop > 0 && stop < duration_column ? last_line - 1 : last_line);
    for (int column = 0; column < std::ssize(attachment_headings); ++column)
        sheet.put(cell_at(1, column), attachment_headings[column], serif(8, true));
    sheet.put(in_row(last_line, 0, duration_column), Text::DailyTotal, serif(8, true));
    return sheet;
}

} // namespace

void draw_operation_list(Printout& printout, FormSheet& form, const DailyReport& report)
{
    // The blank element after the rows counts as one: the form holds a list whose last element is its 14th.
    const int count = static_cast<int>(report.Print_Rows.size());
    if (count <= on_form.rows + 1) {
        draw_rows(form, on_form, report.Print_Rows, 0);
        draw_totals(form, on_form, report.graph.Total_Time, {report.total_distance});
        return;
    }

    draw_attachment_note(form);
    for (int first = 0; first < count; first += on_attachment.rows) {
        FormSheet sheet = Report_Attach_Page(printout, report.selection);
        draw_rows(sheet, on_attachment, report.Print_Rows, first);
        if (first + on_attachment.rows >= count)
            draw_totals(sheet, on_attachment, report.graph.Total_Time,
                        {number_text(report.Empty_Distance), number_text(report.Loaded_Distance)});
        sheet.settle();
    }
}

QString dotted_date(const QString& date)
{
    return Date_To_Dash(date).replace('-', '.');
}

} // namespace fenro
