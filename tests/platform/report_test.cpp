/*
 * Follows a report from its JSON layout and its data to the printed page. The layout names fields,
 * formats and sums; ReportTable turns the rows into formatted lines, Report spreads these over
 * pages, and ReportPreview shows, prints and saves them. The preview tests press its buttons by
 * object name and read the result from the PDF or the scripted dialogs.
 */
#include "platform/failure.h"
#include "platform/report/report.h"
#include "platform/report/report_preview.h"
#include "support/pdf.h"
#include "support/scripted_dialogs.h"
#include "support/testing.h"

#include <QAbstractButton>
#include <QSpinBox>

namespace fenro {
namespace {

using testing::ElementsAre;

ReportLayout trips_layout()
{
    // A number stands for a text of the program, and braces for a value of the data: the left
    // header is printed as "Period : 2024-03-01".
    return parse_report_layout(R"json({
        "title": 711,
        "header": [{"left": [1062, " : {Start_Date}"], "right": "{Company_Name}"}],
        "columns": [
            {"heading": 632, "field": "car"},
            {"heading": 840, "under": 838, "field": "km", "format": "#,##0.0"},
            {"heading": 861, "under": 838, "field": "minutes", "format": "h:mm"}
        ],
        "summaries": [{"label": 867, "sum": ["km", "minutes"]}]
    })json");
}

ReportData trips(std::vector<ReportRow> rows)
{
    // The braces in the company's name are part of the value; they must be printed as they are and
    // not filled in again.
    return {.values = {{"Company_Name", "O'Hare {car}"}, {"Start_Date", "2024-03-01"}},
            .fields = {"car", "km", "minutes"},
            .rows = std::move(rows)};
}

/// A portrait page holds 44 lines.
Report two_page_report()
{
    // 44 equal rows fill the first page, which pushes B and the total onto the second.
    std::vector<ReportRow> rows(44, {"A", 1, 1});
    rows.push_back({"B", 2, 2});
    return {trips_layout(), trips(rows)};
}

TEST(ReportTable, FormatsAndSumsUnroundedFigures)
{
    // The total adds 1200.25 and 0.25 to 1,200.5; adding the rounded 1,200.3 and 0.3 would give
    // 1,200.6. A number given as text counts, a dash is shown but not summed, and a missing last
    // cell stays empty. 1440 and 65 minutes make 25:05.
    ReportData data = trips({{"A", 1200.25, 1440}, {"A", "0.25", 65}, {"B", "-"}});
    // A summary that comes with the data follows those of the layout; its missing km stay blank.
    data.summaries = {{"Best", {{"minutes", 7}}}};
    const ReportTable table(trips_layout(), data);
    QStringList lines;
    for (int index = 0; index < table.line_count(); ++index)
        lines << table.line(index).label + table.line(index).cells.join('|');
    EXPECT_THAT(lines, ElementsAre("A|1,200.3|24:00", "A|0.3|1:05", "B|-|", "Total|1,200.5|25:05", "Best||0:07"));
}

TEST(ReportLayout, RefusesWhatItCannotPrint)
{
    // Broken JSON, no columns, an unknown alignment, and a field that the data do not have.
    for (const char* json :
         {"{", "{}", R"({"columns": [{"field": "km", "align": "up"}]})", R"({"columns": [{"field": "litres"}]})"})
        EXPECT_THROW(Report(parse_report_layout(json), trips({})), Failure) << json;
    EXPECT_THROW(load_report_layout("missing"), Failure);
}

TEST(ReportPreview, PrintsNumberedPagesWithRepeatedHeadings)
{
    ScriptedDialogs dialogs;
    ReportPreview preview(std::make_unique<Report>(two_page_report()), dialogs);
    preview.findChild<QAbstractButton*>("print")->click();

    const std::vector<PdfPage> pages = read_pdf(dialogs.printouts.at(0));
    ASSERT_EQ(pages.size(), 2u);
    for (const PdfPage& page : pages)
        for (const char* text : {"Overspeed analysis", "Period : 2024-03-01", "O'Hare {car}", "Driving distance"})
            EXPECT_TRUE(page.text.contains(text)) << text << " in " << page.text;
    EXPECT_EQ(pages[0].text.count("A 1.0 0:01"), 44);
    EXPECT_FALSE(pages[1].text.contains("A 1.0 0:01"));
    EXPECT_TRUE(pages[1].text.contains("B 2.0 0:02"));
    EXPECT_TRUE(pages[1].text.contains("Total 46.0 0:46"));
    EXPECT_TRUE(pages[1].text.contains("Page 2 of 2"));
}

TEST(ReportPreview, TurnsPagesAndTellsOfAFailedSave)
{
    ScriptedDialogs dialogs;
    ReportPreview preview(std::make_unique<Report>(two_page_report()), dialogs);
    const auto button = [&](const char* name) { return preview.findChild<QAbstractButton*>(name); };
    button("last_page")->click();
    EXPECT_EQ(preview.findChild<QSpinBox*>("page")->value(), 2);
    EXPECT_FALSE(button("next_page")->isEnabled());

    // /dev/null is no folder, so saving fails; the preview has to report that in a message instead
    // of throwing.
    dialogs.chosen_paths = {"/dev/null/report.pdf"};
    button("save_pdf")->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Critical);
}

} // namespace
} // namespace fenro
