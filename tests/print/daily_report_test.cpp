/*
 * Draws the daily and the extended report from a sample day and checks the recorded drawing: which
 * text stands at a point, which rules cross a row, how large texts are and what overlaps. The
 * helpers turn rows and column stops into fractions of the page, so expectations are written in
 * the form's own grid. DailyForm holds the report, the entries and the settings; a test changes
 * these and calls daily() or extended(), which build a new printout from their present state. A
 * few tests go through the printing functions instead and look at the resulting PDF or the
 * messages.
 */
#include "common/digit_texts.h"
#include "page_checks.h"
#include "print/daily_report.h"
#include "sample/sample_day.h"
#include "support/pdf.h"
#include "support/program_test.h"
#include "texts/standard.h"

#include <QLineF>

#include <algorithm>

namespace fenro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// In fractions of the page.
double stop_x(double stop)
{
    // The form has two halves with columns of different widths. Stop 9 closes the left half at
    // 0.52025, stop 10 opens the right one at 0.525, and stop 18 is its right edge at 0.9905.
    // Fractions of a stop are points between two rules.
    return stop < 10 ? 0.05 + 0.05225 * stop : 0.525 + 0.0581875 * (stop - 10);
}

double line_y(double line)
{
    return 0.0128 + 0.032 * line;
}

QString in_cell(const Surface& form, int row, double stop)
{
    return text_at(form, stop_x(stop), line_y(row - 0.5));
}

QString in_attachment(const Surface& page, int row, int column)
{
    // An attachment page has 8 equal columns counted from 0 and 42 rows counted from 1. Row 1
    // holds the headings, rows 2 to 41 the list and row 42 the totals.
    return text_at(page, 0.05 + (column + 0.5) * 0.8905 / 8, 0.1 + (row - 0.5) * 0.89 / 42);
}

/// The rows whose middle a rule at that stop crosses.
std::vector<int> rows_ruled_at(const Surface& form, double stop)
{
    std::vector<int> rows;
    for (int row = 1; row <= 30; ++row) {
        const double x = stop_x(stop) * form.scale_width();
        const double y = line_y(row - 0.5) * form.scale_height();
        // A short level probe, 4 units to either side of the stop, is cut by upright rules but not
        // by level ones, which run parallel to it. A row is listed once for each line that cuts
        // the probe, so a rule drawn twice shows up as a repeated row.
        for (const DrawnLine& line : form.drawn<DrawnLine>())
            if (QLineF(line.from, line.to).intersects({x - 4, y, x + 4, y}) == QLineF::BoundedIntersection)
                rows.push_back(row);
    }
    return rows;
}

struct DailyForm : ProgramTest {
    DailyForm()
    {
        config.U_Name = "Hill Buses";
        config.C_Oil = config.C_RPM = true;
        DayRecord day = sample::pack_day(0, {2024, 3, 5});
        day.SysMachineNum = "11112222";
        day.SysSerialNumber = "33334444";
        day.Brack = "03";
        day.Engin = "00012345";
        day.Sec_RPM_Data.clear();
        report = {.graph = analyse_day(day, config),
                  .selection = {"0101", "0501", "Ann", "70-1234", "240305"},
                  .Maint_Rows = {{"Tire", "240305", "Exchange"}},
                  .work = {"06 : 30 : 15", "22 : 10 : 59", "312.4Km", "98Km"},
                  .mark = 958,
                  .remark = "Door jammed",
                  .total_distance = "312.4",
                  .Empty_Distance = 310.1,
                  .Loaded_Distance = 2.3};
        // The form prints these minutes as 01:30 and 02:05, and their difference as 00:35.
        report.graph.Sum_DriveTime = 90;
        report.graph.Total_Time = 125;
    }

    /// Row n starts at minute n. A blank row follows the last.
    void list_rows(int count)
    {
        report.Print_Rows.clear();
        for (int n = 0; n < count; ++n)
            report.Print_Rows.push_back(
                {Minute_To_HM(n), "23:00", "00:45", "even", "odd", Text::NonOperation, 0, 0, "late", "", "12.5"});
        // The blank element counts when the list is divided into pages, so the list is one longer
        // than count, even for 0.
        report.Print_Rows.emplace_back();
    }

    // Nothing is kept between calls. The date of print is passed in, so the result does not depend
    // on the clock.
    Printout daily() const { return daily_form(report, config, today); }
    Printout extended() const { return extended_form(report, entries, config, today); }

    const QDate today{2024, 3, 7};
    // This is the application's own configuration, not a copy, so a change made here also reaches
    // the functions that print through app.
    Cls_Config& config = app.Obj_Config;
    DailyReport report;
    ExtendedEntries entries{"North", {"1234.6", "", "50000"}};
};

TEST_F(DailyForm, PutsEachValueInItsCell)
{
    // Thirteen rows just fill the list on the form: element n stands in row 6 + n, from row 6 to
    // row 18, and row 19 holds the totals.
    list_rows(13);
    // Typed without a start time, and so without a duration.
    report.Print_Rows[2] = {"", "11:15", "", "Mill", "", "", 0, 0, "Lunch"};
    const Printout printout = daily();
    ASSERT_EQ(printout.page_count(), 1);

    // A stop here is a point within the text and need not be the middle of a column. Rows 6 and 7
    // show that the place printed first comes from the fourth field for elements 0, 2 and so on,
    // and from the fifth for the others. That is why the typed row, element 2, has "Mill" in its
    // fourth field.
    const std::tuple<int, double, const char*> cells[] = {
        {2, 1, "0101"},
        {2, 3, "Ann/0501"},
        {2, 5, "70-1234"},
        {3, 1, "M - 11112222"},
        {3, 3, "P - 33334444"},
        {3, 7, "Operating date : 2024.03.05"},
        {3, 10, "Date of print : 2024.3.7"},
        {3, 12.5, "Hill Buses"},
        {6, 0.5, "even"},
        {7, 0.5, "odd"},
        {7, 1.5, "00:01"},
        {7, 2.5, "23:00"},
        {7, 4.5, "00:45"},
        {7, 7.5, "12.5"},
        {7, 8.5, "late"},
        {8, 0.5, "Mill"},
        {8, 1.5, ""},
        {8, 2.5, "11:15"},
        {8, 4.5, ""},
        {8, 8.5, "Lunch"},
        {18, 1.5, "00:12"},
        {19, 4.5, "02:05"},
        {19, 7.5, "312.4"},
        {5, 11.5, "Tire"},
        {5, 13.5, "240305"},
        {5, 16.3, "Exchange"},
        {12, 12.5, "01:30"},
        {13, 12.5, "00:35"},
        {14, 12.5, "02:05"},
        {13, 13.65, "06 : 30 : 15"},
        {13, 17.3, "98Km"},
        {18, 12.8, "Door jammed"},
        {21, 13.1, "Evaluation marks= 958"},
        {24, 13.1, "Quick brake Freq.= 3"},
        {26, 13.1, "Engine over-rotation= 0"},
        {29, 13.1, "Speed sensor       = Good"},
        {30, 13.1, "R.P.M sensor      = Bad"},
        {24, 16.7, "Oil filter"},
    };
    const Surface form = printout.page(0).surface;
    for (const auto& [row, stop, text] : cells)
        EXPECT_EQ(in_cell(form, row, stop), text) << row << ", " << stop;
    EXPECT_THAT(form.drawn<DrawnPolyline>(), Not(IsEmpty()));
}

TEST_F(DailyForm, CountsSkipTheirBlanksAndPrintTheWholeNumberTheyBeginWith)
{
    // Spaces and tabs are dropped first, so "2 1" gives 21, but a carriage return ends the number.
    // Without a digit at the start the count is 0. An exponent is not read, so "1e1" gives 1, and
    // a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const std::pair<const char*, const char*> cases[] = {
        {"2 1", "21"}, {"0 4", "4"},  {" 7\t", "7"}, {"03", "3"},  {"", "0"},    {"x2", "0"},
        {"5x1", "5"},  {"1\r2", "1"}, {"2.5", "2"},  {"3.5", "4"}, {"1e1", "1"},
    };
    for (const auto& [stored, printed] : cases) {
        // The same text goes into three fields, so each turn checks that the counts on both forms
        // follow one rule.
        report.graph.day.Brack = report.graph.day.UnderDrive = report.graph.day.Engin = stored;
        EXPECT_EQ(in_cell(daily().page(0).surface, 24, 13.1), QString("Quick brake Freq.= ") + printed) << stored;
        const Surface form = extended().page(0).surface;
        EXPECT_EQ(in_cell(form, 26, 13.1), QString("Engine over-rotation= ") + printed) << stored;
        EXPECT_EQ(in_cell(form, 27, 13.1), QString("Under drive Freq= ") + printed) << stored;
    }
    // The engine's revolutions outgrow a count.
    report.graph.day.Engin = "30 00012345";
    // The number is above 2,147,483,647, the largest value of a signed 32-bit integer, and must
    // still be printed in full.
    EXPECT_EQ(in_cell(extended().page(0).surface, 26, 13.1), "Engine over-rotation= 3000012345");
}

TEST_F(DailyForm, SensorAndMaintenanceSettingsAreOnOnlyAtOne)
{
    const std::pair<const char*, bool> settings[] = {{"1", true},   {"2", false},  {"-1", false}, {"0", false},
                                                     {" 1 ", true}, {"1.0", true}, {"1x", false}, {"abc", false}};
    for (const auto& [setting, on] : settings) {
        // Both settings are stored as text and get the same value. The text has to be a number
        // equal to 1 as a whole: " 1 " and "1.0" pass, "1x" does not.
        database.execute("UPDATE S_D14 SET D_F15 = ?1, D_F16 = ?1", {setting});
        config.load_settings(database);
        const Surface form = daily().page(0).surface;
        EXPECT_EQ(in_cell(form, 30, 13.1), on ? "R.P.M sensor      = Bad" : "") << setting;
        EXPECT_EQ(in_cell(form, 24, 16.7), on ? "Oil filter" : "") << setting;
        // The rule on the right edge runs down to row 30 beside the maintenance column and ends at
        // row 19 without it.
        EXPECT_EQ(rows_ruled_at(form, 18).back(), on ? 30 : 19) << setting;
    }
}

TEST_F(DailyForm, ExtendedFormHasItsOwnRulingAndEntries)
{
    EXPECT_THAT(rows_ruled_at(daily().page(0).surface, 15), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    // Rows 4, 11 and 16 are missing because the rule at stop 15 is interrupted there. The exact
    // list also fails if a row is ruled twice.
    EXPECT_THAT(rows_ruled_at(extended().page(0).surface, 15),
                ElementsAre(1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 17, 18, 19));
    EXPECT_FALSE(texts_of(extended().page(0).surface).contains("Exchange"));

    report.Maint_Rows = {{"R1", "A7", "Mill", "Rice", "N-S", "12", "450"}};
    report.selection.m_C_Oil = {"Depot,120,08:30,3.1", "lone", "Port,40"};
    const Surface form = extended().page(0).surface;
    // Refuelling record k stands in row 12 + k, its fields split at the commas. "lone" has no
    // comma and leaves its row blank, while "Port,40" prints the fields it has. The expenses
    // 1234.6 and 50000 give 51,235 in row 19, and the blank one between them stays blank.
    const std::tuple<int, double, const char*> cells[] = {
        {2, 2, "0101"},
        {6, 10.5, "R1"},
        {6, 12.3, "Mill"},
        {6, 17.5, "450"},
        {13, 13.2, "Depot"},
        {13, 17.5, "3.1"},
        {14, 13.2, ""},
        {15, 15.5, "40"},
        {18, 10.5, "1,235"},
        {18, 11.5, ""},
        {19, 12, "51,235"},
        {26, 13.1, "Engine over-rotation= 12345"},
        {28, 16.7, "Timing belt"},
    };
    for (const auto& [row, stop, text] : cells)
        EXPECT_EQ(in_cell(form, row, stop), text) << row << ", " << stop;
    // The name is centred on the line between rows 2 and 3, so the point lies on that line and not
    // in the middle of a row.
    EXPECT_EQ(text_at(form, stop_x(0.5), line_y(2)), "North");
}

TEST_F(DailyForm, BarsStayInTheirColumnAndNeedTheMaintenanceSetting)
{
    // Each bar's row and its two ends, in percent of the scale: 0 on the stop of "0%", 100 on that of "100%".
    const auto bars = [&] {
        // The form is drawn anew on each call, so the call after the settings change below sees
        // the new ones.
        std::vector<std::tuple<int, int, int>> bars;
        const Surface form = daily().page(0).surface;
        const auto percent = [&](double x) {
            // The scale is 0.6 of a column long, from stop 17.4 to stop 18, the form's right edge.
            // A negative percentage therefore lies to the left of stop 17.4.
            return qRound(100 * (x / (form.scale_width() - 2) - stop_x(17.4)) / (0.6 * 0.0581875));
        };
        for (const DrawnBox& box : form.drawn<DrawnBox>())
            if (box.area.right() / form.scale_width() > stop_x(16))
                bars.emplace_back(qRound((box.area.center().y() / form.scale_height() - line_y(-0.5)) / 0.032),
                                  percent(box.area.left()), percent(box.area.right()));
        return bars;
    };
    // The consumables column begins 140 / 0.6 percent left of the stop of "0%".
    report.selection.m_Maintenance = {"90%", "", "-150%", "140%", "%", "0%", "-300%"};
    // Entry i belongs to row 20 + i. The empty text and the bare "%" give no bar, while "0%" gives
    // one without width. 140% stops at 100 and -300% at -233, where the column begins, so no bar
    // leaves its column.
    EXPECT_THAT(bars(), ElementsAre(std::tuple(20, 0, 90), std::tuple(22, -150, 0), std::tuple(23, 0, 100),
                                    std::tuple(25, 0, 0), std::tuple(26, -233, 0)));

    // The names that overdue bars reach stay legible: they lie over their bars, which are pale inside.
    const Surface filled = daily().page(0).surface;
    const std::vector<Drawn>& drawn = filled.recording();
    // The recording keeps the order of drawing, so a text with a higher index than a bar lies on
    // top of it. Each bar is compared with every text whose bounds it meets.
    for (size_t b = 0; b < drawn.size(); ++b) {
        const auto* bar = std::get_if<DrawnBox>(&drawn[b]);
        if (!bar || bar->area.right() / filled.scale_width() <= stop_x(16))
            continue;
        for (size_t t = 0; t < drawn.size(); ++t) {
            const auto* name = std::get_if<DrawnText>(&drawn[t]);
            if (name && bar->area.intersects(filled.bounds(*name))) {
                EXPECT_TRUE(b < t && bar->fill.colour != 0xC00000) << name->text;
            }
        }
    }

    config.C_Oil = config.C_RPM = false;
    EXPECT_THAT(bars(), IsEmpty());
    const Surface form = daily().page(0).surface;
    EXPECT_EQ(rows_ruled_at(form, 18).back(), 19);
    EXPECT_EQ(in_cell(form, 30, 13.1), "");
}

TEST_F(DailyForm, LongListGoesOntoAttachmentPages)
{
    // The blank element after the last row counts: 40 rows and it make 41 elements, one more than a page holds.
    for (const auto& [rows, pages] : {std::pair(0, 1), {13, 1}, {14, 2}, {39, 2}, {40, 3}, {41, 3}}) {
        // Up to 13 rows the list stays on the form. From 14 on the whole list moves to attachment
        // pages of 40 elements each, so 39 rows and the blank fill one attachment, and a 40th row
        // pushes the blank onto a second.
        list_rows(rows);
        EXPECT_EQ(daily().page_count(), pages) << rows;
    }
    list_rows(40);
    const Surface second = daily().page(2).surface;
    // The second attachment has nothing but the blank element in its list, yet it carries the
    // headings and the totals.
    EXPECT_THAT((QStringList{in_attachment(second, 1, 0), in_attachment(second, 2, 1), in_attachment(second, 42, 4),
                             in_attachment(second, 42, 5)}),
                ElementsAre("Via", "", "02:05", "310.1"));
    EXPECT_THAT(texts_of(second), Contains("Daily total"));

    list_rows(41);

    const Printout printout = daily();
    EXPECT_EQ(in_cell(printout.page(0).surface, 6, 4.5), "* Separate attachment (Operation information) Reference");
    // With the list on attachments the form itself leaves its total blank, and the totals stand on
    // the last attachment alone.
    EXPECT_EQ(in_cell(printout.page(0).surface, 19, 7.5), "");
    const Surface first = printout.page(1).surface;
    const Surface last = printout.page(2).surface;
    EXPECT_THAT(texts_of(last), Contains("M-0101 / P-0501 / 2024.03.05"));
    // Element 39, which starts at 00:39, is the 40th and last on the first attachment. Element 40
    // opens the list of the next one in row 2.
    EXPECT_EQ(in_attachment(first, 41, 1), "00:39");
    EXPECT_EQ(in_attachment(first, 42, 4), "");
    EXPECT_EQ(in_attachment(last, 2, 1), "00:40");
    EXPECT_EQ(in_attachment(last, 2, 5), "12.5");
    EXPECT_THAT((QStringList{in_attachment(last, 42, 4), in_attachment(last, 42, 5), in_attachment(last, 42, 6)}),
                ElementsAre("02:05", "310.1", "2.3"));

    // This goes the whole way to the PDF, where the form is landscape and its attachments are
    // portrait.
    Report_Drive_Day(app, report);
    const std::vector<PdfPage> pdf = read_pdf(dialogs.printouts.at(0));
    ASSERT_EQ(pdf.size(), 3);
    EXPECT_EQ(pdf[0].size, a4_landscape);
    EXPECT_EQ(pdf[1].size, a4_portrait);
    EXPECT_EQ(pdf[2].size, a4_portrait);
}

TEST_F(DailyForm, NoTextLiesOverAnotherOrOnARule)
{
    config.U_Name = "Riverside and District Coach Lines Ltd";
    report.selection.Driver_Name = "Alexandra Brown/Thomas Lee";
    report.remark = QString("The rear door jammed at the depot. ").repeated(12) + "\nsigned off";
    in_every_language([&] {
        list_rows(13);
        const Printout forms[] = {daily(), extended()};
        // The two forms above were built while the list still fitted. From here on daily() has an
        // attachment, which is its page(1).
        list_rows(14);
        for (const Page& page : {forms[0].page(0), forms[1].page(0), daily().page(1)}) {
            EXPECT_THAT(colliding_texts(page.surface), IsEmpty());
            // An ellipsis would mean that a text had been cut short to make it fit.
            EXPECT_FALSE(texts_of(page.surface).join("").contains("…"));
        }
        // The firm's name alone runs on, whole, over the boxes for the signatures.
        EXPECT_THAT(struck_texts(forms[0].page(0).surface), ElementsAre(config.U_Name));
        EXPECT_THAT(struck_texts(forms[1].page(0).surface), ElementsAre(config.U_Name));
        EXPECT_THAT(struck_texts(daily().page(1).surface), IsEmpty());
        // This is the remark's last line, so finding it shows that the long text before it did not
        // push it out.
        EXPECT_THAT(texts_of(forms[0].page(0).surface), Contains("signed off"));
    });
}

/// The size of the text as it was drawn, whole and on one line; 0 when it was not.
double size_of(const Surface& page, const QString& text)
{
    for (const DrawnText& drawn : page.drawn<DrawnText>())
        if (drawn.text == text)
            return drawn.font.points;
    return 0;
}

TEST_F(DailyForm, TextsKeepTheirSizeWhereNothingIsInTheirWay)
{
    config.U_Name = "Riverside and District Coach Lines Ltd";
    // The fourteenth row moves the list to an attachment and so brings the note about it onto the
    // form.
    list_rows(14);
    // In English the sign-off captions, the list's headings and the column titles would run over one another at
    // their size, and so they give way; in the other languages they keep it.
    const TextId kept_but_in_english[] = {
        Text::PersonInCharge,   Text::SectionChief,   Text::DeputyManager,     Text::BranchHead,  Text::Via,
        Text::SegmentStartTime, Text::SegmentEndTime, Text::Details,           Text::Duration,    Text::EmptyKm,
        Text::LoadedKm,         Text::TonKm,          Text::OperatingDistance, Text::MaximumSpeed};
    in_every_language([&] {
        const Printout printout = daily();
        const Surface form = printout.page(0).surface;
        EXPECT_EQ(size_of(form, Text::DailyOperationReport), 20);
        EXPECT_EQ(size_of(form, config.U_Name), 13);
        EXPECT_EQ(size_of(form, "* " + Text::SeparateAttachment.str() + " (" + Text::OperationInformation.str() + ") " +
                                    Text::Reference.str()),
                  12);
        EXPECT_EQ(size_of(form, Text::DriverNameAndCode), 8);
        EXPECT_EQ(size_of(form, "100%"), 6.5);
        if (current_language() != Language::English) {
            for (const TextId& text : kept_but_in_english)
                EXPECT_EQ(size_of(form, text), 8) << text.str();
            EXPECT_EQ(size_of(form, Text::ConsumptionQuantity), 6.5);
            EXPECT_EQ(size_of(form, Text::PrintDate.str() + " : 2024.3.7"), 10);
        }

        // Row 3: every text's top is level with the 8-point ones; the firm's name starts at column stop 12.
        std::vector<double> tops;
        for (const DrawnText& text : form.drawn<DrawnText>())
            if (text.text.startsWith("M - ") || text.text.startsWith(Text::OperatingDate.str()) ||
                text.text.startsWith(Text::PrintDate.str()) || text.text == config.U_Name)
                tops.push_back(form.bounds(text).top());
        // Each of the four must be found exactly once. The check below also reads tops.front(),
        // which needs at least one.
        ASSERT_EQ(tops.size(), 4);
        EXPECT_THAT(tops, testing::Each(testing::DoubleNear(tops.front(), 0.01)));
        // The point lies just right of stop 12, so the name is found there only if it begins at
        // the stop.
        EXPECT_EQ(text_at(form, stop_x(12.02), line_y(2.5)), config.U_Name);
    });
}

TEST_F(DailyForm, PrintDateGivesWayOnlyToWhatIsDrawnBesideIt)
{
    const QString print_date = "Date of print : 2024.3.7";
    const auto drawn_date = [&](const Surface& form) {
        for (const DrawnText& text : form.drawn<DrawnText>())
            if (text.text.startsWith(print_date))
                return text;
        return DrawnText{};
    };
    // The operating date beside it is set small in English; the print date keeps its size all the same, unless a
    // firm's name stands in its way.
    for (const auto& [firm, whole] : {std::pair<QString, bool>("", true), {"Hill Buses", false}}) {
        config.U_Name = firm;
        const Surface form = daily().page(0).surface;
        const DrawnText date = drawn_date(form);
        // Both sides are truth values: the date has its full 10 points exactly when there is no
        // firm's name.
        EXPECT_EQ(date.font.points == 10, whole) << firm << " " << date.font.points;
        EXPECT_GE(date.font.points, 8) << firm;
        // The left edge stays at stop 9, so a smaller date draws back from the firm's name on its
        // right.
        EXPECT_NEAR(form.bounds(date).left() / form.scale_width(), stop_x(9), 0.001) << firm;
        EXPECT_THAT(colliding_texts(form), IsEmpty()) << firm;
    }
}

TEST_F(DailyForm, AttachmentNoteStandsWhereItFitsAndLeavesTheRulesOfItsRowWhole)
{
    list_rows(14);
    in_every_language([&] {
        const Surface form = daily().page(0).surface;
        const QString note = "* " + Text::SeparateAttachment.str() + " (" + Text::OperationInformation.str() + ") " +
                             Text::Reference.str();
        const std::vector<DrawnText> texts = form.drawn<DrawnText>();
        // The iterator points into texts, which is why the list is held in a variable and not
        // searched as a temporary.
        const auto drawn = std::ranges::find(texts, note, &DrawnText::text);
        ASSERT_NE(drawn, texts.end());
        // Between the first two column stops, unless it would run off the paper there as the English one would.
        const QRectF bounds = form.bounds(*drawn);
        // Stop 4.5 is the middle of the nine columns on the left half.
        const double centre = current_language() == Language::English ? 4.5 : 1.5;
        EXPECT_NEAR(bounds.center().x() / form.scale_width(), stop_x(centre), 0.001);
        EXPECT_NEAR(bounds.center().y() / form.scale_height(), line_y(5.5), 0.001);
        EXPECT_THAT(colliding_texts(form), Not(Contains(note)));

        // Every rule of the row is drawn, and nothing filled is drawn over it afterwards.
        for (int stop = 0; stop <= 9; ++stop)
            EXPECT_THAT(rows_ruled_at(form, stop), Contains(6)) << stop;
        // This is row 6 in the surface's own units, from the first to the last stop of the left
        // half.
        const QRectF row(stop_x(0) * form.scale_width(), line_y(5) * form.scale_height(),
                         (stop_x(9) - stop_x(0)) * form.scale_width(), 0.032 * form.scale_height());
        // Filled boxes may come before the rules. From the first line that touches the row
        // onwards, no filled box may meet it.
        bool ruled = false;
        for (const Drawn& item : form.recording()) {
            if (const auto* line = std::get_if<DrawnLine>(&item)) {
                // A level or upright line spans a rectangle without height or width, and QRectF
                // never reports an intersection for such a one. The small margin gives it an area,
                // and normalized() deals with lines drawn right to left or upwards.
                ruled = ruled || QRectF(line->from, line->to).normalized().adjusted(0, 0, 0.01, 0.01).intersects(row);
            } else if (const auto* box = std::get_if<DrawnBox>(&item); box && ruled) {
                EXPECT_FALSE(box->fill.style != FillStyle::None && box->area.intersects(row));
            }
        }
    });
}

TEST_F(DailyForm, FormThatCannotBeFilledIsNotPrinted)
{
    entries.expenses[1] = "some";
    Report_inspection_Day(app, report, entries);
    EXPECT_THAT(messages().join("").toStdString(), HasSubstr("\"some\" is not a number"));

    // Refuelling record k stands in row 12 + k; row 30 is the last.
    report.selection.m_C_Oil = QStringList(19, "Depot,120");
    // The entries are empty this time, so the wrong expense cannot be the cause. Nineteen records
    // would need row 31, one past the last.
    Report_inspection_Day(app, report, {});
    EXPECT_THAT(messages().join("").toStdString(), HasSubstr("room for 18 entries"));
    // Neither attempt may have produced a printout.
    EXPECT_THAT(dialogs.printouts, IsEmpty());
}

TEST_F(DailyForm, ExtendedFormRunsItsListsOnIntoTheRowsBelow)
{
    // Blank records keep their rows, so the fourth one stands in row 16.
    report.selection.m_C_Oil = {"Depot,120,08:30,3.1", "", "", "Port,40,17:05,2.8"};
    // Five equal records fill rows 6 to 10, and the sixth, which differs, falls into row 11.
    report.Maint_Rows = std::vector<Maint_Record>(5, {"R1", "A7", "Mill", "Rice", "N-S", "12", "450"});
    report.Maint_Rows.push_back({"R6", "A9", "Farm", "Corn", "S-N", "3", "90"});
    const Surface form = extended().page(0).surface;
    const std::tuple<int, double, const char*> cells[] = {
        {16, 13.2, "Port"}, {16, 15.5, "40"},   {16, 16.5, "17:05"}, {16, 17.5, "2.8"},
        {11, 10.5, "R6"},   {11, 12.3, "Farm"}, {11, 17.5, "90"},
    };
    // They stand over the captions of those rows.
    for (const auto& [row, stop, text] : cells) {
        // A caption and an entry may both cover the point here, so the texts found there are
        // gathered and the entry has to be among them.
        QStringList found;
        for (const DrawnText& drawn : form.drawn<DrawnText>())
            if (form.bounds(drawn).contains(stop_x(stop) * form.scale_width(), line_y(row - 0.5) * form.scale_height()))
                found << drawn.text;
        EXPECT_THAT(found, Contains(text)) << row << ", " << stop;
    }
}

} // namespace
} // namespace fenro
