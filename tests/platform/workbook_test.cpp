/*
 * Writes workbooks through Workbook, saves each as an xlsx file in a temporary folder and reads
 * that file back with XlsxSheet, so the checks see what was stored and not what the Workbook holds
 * in memory. The tests cover how texts turn into typed cells, how number formats are chosen, how a
 * template sets the rows and merges, and what a failed save leaves behind. saved() joins writing
 * and reading, and a book can still be changed after it.
 */
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/workbook.h"
#include "support/testing.h"
#include "support/xlsx.h"

#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <csignal>

namespace fenro {
namespace {

using enum CellKind;
using testing::ElementsAre;

class WorkbookTest : public testing::Test {
protected:
    XlsxSheet saved(const Workbook& book) const
    {
        book.save(path);
        return XlsxSheet(path);
    }

    QTemporaryDir folder;
    // Nothing in the fixture makes the folder "report", so a save has to create it. This member is
    // built from folder and must stay declared after it.
    QString path = folder.filePath("report/list.xlsx");
};

TEST_F(WorkbookTest, AColumnConvertsTheTextsOfItsKindAndKeepsAllOthers)
{
    // Each case gets a column of its own in one sheet. A comma counts as grouping in "1,234.5" but
    // not in "1,5", which stays text, as do 17 digits, more than a double holds exactly. 2023 has
    // no 29 February, so "23-02-29" stays text while "240229" is a date. "24:00" is past the last
    // time of day and becomes a duration.
    const struct {
        CellKind kind;
        const char* text;
        const char* type;
        const char* value;
    } cases[] = {
        {CellKind::Text, "0012", "text", "0012"},
        {CellKind::Text, "=1+1", "text", "=1+1"},
        {CellKind::Text, "<r>서울 & 北京</r>", "text", "<r>서울 & 北京</r>"},
        {CellKind::Text, "a\x01z", "text", "a\uFFFDz"},
        {Number, " 1,234.5", "number", "1234.5"},
        {Number, "-.5", "number", "-0.5"},
        {Number, "5.", "number", "5"},
        {Number, " ", "empty", ""},
        {Number, "1,5", "text", "1,5"},
        {Number, "1e5", "text", "1e5"},
        {Number, "-", "text", "-"},
        {Number, "12345678901234567", "text", "12345678901234567"},
        {Date, "2024-03-01", "date", "2024-03-01"},
        {Date, "24.03.01", "date", "2024-03-01"},
        {Date, "240229", "date", "2024-02-29"},
        {Date, "23-02-29", "text", "23-02-29"},
        {Date, "03/01", "text", "03/01"},
        {Time, "08:30", "time", "08:30"},
        {Time, "8:30:15", "time", "08:30:15"},
        {Time, "24:00", "duration", "24:00"},
        {Time, "08:75", "text", "08:75"},
        {DateTime, "24/03/01 23:59", "datetime", "2024-03-01 23:59"},
        {Duration, "1:5", "duration", "1:05"},
        {Duration, "2000:30", "duration", "2000:30"},
    };
    SheetTemplate layout{.heading_row = 1};
    QStringList texts;
    for (const auto& c : cases) {
        layout.columns.push_back({"Heading", c.kind});
        texts << c.text;
    }
    Workbook book(layout);
    book.append_texts(texts << "beyond the last column");

    const XlsxSheet sheet = saved(book);
    // The text after the last column must have been dropped without a cell. The loop below indexes
    // the row by case, so a wrong size has to stop the test here.
    ASSERT_EQ(sheet.row(2).size(), std::ssize(cases));
    for (int i = 0; const auto& c : cases) {
        EXPECT_EQ(sheet.row_types(2)[i], c.type) << c.text;
        EXPECT_EQ(sheet.row(2)[i++], c.value) << c.text;
    }
}

TEST_F(WorkbookTest, ValuesKeepTheirOwnTypeAndPrecision)
{
    Workbook book({.heading_row = 1, .columns = {{"Free", Number}, {"Fixed", Number, 1}}});
    book.append({"5.20", "5.25"});
    book.append({1.0 / 3, CellValue(2.5, 3)});
    // The row is longer than the two declared columns, and the values past them keep the type they
    // were passed with. The empty optional, the NaN and the null date leave blank cells, while 0
    // and midnight are real values. 1505 minutes are 25 * 60 + 5, hence "25:05".
    book.append({5.2f, std::optional<int>(), std::nan(""), QDate(), 0, QDate(2024, 3, 1), QTime(0, 0),
                 QDateTime({2024, 3, 1}, {8, 30}), std::chrono::minutes(1505), std::chrono::minutes(-65)});

    const XlsxSheet sheet = saved(book);
    EXPECT_THAT(sheet.row(2), ElementsAre("5.2", "5.25"));
    EXPECT_THAT(sheet.row(3), ElementsAre("0.333333333333333", "2.5"));
    EXPECT_THAT(sheet.row(4),
                ElementsAre("5.2", "", "", "", "0", "2024-03-01", "00:00", "2024-03-01 08:30", "25:05", "-1:05"));
    // The value loses the last zero of "5.20", so the format has to keep the two decimals. In B2
    // the column's single decimal decides the format although 5.25 is stored whole, and in B3 the
    // cell's own 3 overrides the column's 1.
    EXPECT_EQ(sheet.number_format("A2"), "0.00");
    EXPECT_EQ(sheet.number_format("B2"), "0.0");
    EXPECT_EQ(sheet.number_format("A3"), "#,##0.00");
    EXPECT_EQ(sheet.number_format("B3"), "#,##0.000");
}

// The format must show the number as the text that it was written from showed it.
TEST_F(WorkbookTest, ANumberWrittenAsATextShowsThatText)
{
    const struct {
        const char* cell;
        const char* text;
        const char* value;
        const char* format;
    } cases[] = {
        {"A2", "1000", "1000", "0"},          {"A3", "1,000", "1000", "#,##0"},
        {"A4", "-0.50", "-0.5", "0.00"},      {"B2", "1502.3km", "1502.3", R"(0.0"km")"},
        {"B3", "1502km", "1502", R"(0"km")"}, {"B4", "12,345.60km", "12345.6", R"(#,##0.00"km")"},
    };
    Workbook book({.heading_row = 1, .columns = {{"Mark", Number}, {"Distance", Number, {}, {}, {}, 0, "km"}}});
    for (const auto& c : cases)
        book.set(c.cell, c.text);
    book.set("B5", 1502.25);

    const XlsxSheet sheet = saved(book);
    for (const auto& c : cases)
        EXPECT_EQ(sheet.value(c.cell) + ' ' + sheet.number_format(c.cell), QString(c.value) + ' ' + c.format) << c.text;
    EXPECT_EQ(sheet.number_format("B5"), R"(#,##0.00"km")") << "a figure of the program's own is grouped";
}

TEST_F(WorkbookTest, LaysOutTheTemplateAndTakesCellsInAnyOrder)
{
    Workbook book({.name = "days",
                   .title = "Days",
                   .labels = {{"A2", "Car"}},
                   .heading_row = 4,
                   .columns = {{"Driver"}, {"Km", Number, {}, "Trip"}, {"Time", Duration, {}, "Trip"}, {"Mark"}},
                   .active_cell = "A3"});
    // The headings take rows 4 and 5 because "Trip" groups two columns, so the first row of data
    // is 6.
    EXPECT_EQ(book.append({"0007", "12"}), 6);
    book.set("B7", "30");
    book.merge("A6", "A7");
    // Row 7 is already taken by set, so this empty row is 8 and the total after it is 9.
    book.append({});
    EXPECT_EQ(book.append({"Total", 42}, RowStyle::Total), 9);
    book.set({2, 2}, "0012");

    const XlsxSheet sheet = saved(book);
    EXPECT_EQ(sheet.value("A1"), "Days");
    EXPECT_THAT(sheet.row(2), ElementsAre("Car", "0012"));
    EXPECT_THAT(sheet.row(4), ElementsAre("Driver", "Trip", "", "Mark"));
    EXPECT_THAT(sheet.row(5), ElementsAre("", "Km", "Time"));
    EXPECT_THAT(sheet.row(6), ElementsAre("0007", "12"));
    EXPECT_EQ(sheet.type("B7"), "number");
    // The title spans the four columns, "Trip" spans its two, and the headings without a group
    // reach down over both heading rows.
    EXPECT_THAT(sheet.merged_ranges(), ElementsAre("A1:D1", "A4:A5", "A6:A7", "B4:C4", "D4:D5"));
    EXPECT_TRUE(sheet.is_bold("B9"));
    EXPECT_FALSE(sheet.is_bold("B7"));
    EXPECT_EQ(sheet.last_row(), 9);
    EXPECT_EQ(sheet.active_cell(), "A3"); // above the headings, which stay in view

    EXPECT_THROW(book.merge("A7", "B7"), Failure);
    EXPECT_THROW(book.set("7B", 1), Failure);
    // A sheet in this format ends at row 1,048,576.
    EXPECT_THROW(book.set({1'048'577, 1}, 1), Failure);
}

TEST_F(WorkbookTest, AFullDiskLeavesTheOldFile)
{
    Workbook book({.columns = {{"Number", Number}}});
    for (int i = 0; i < 2000; ++i)
        book.append({i});
    write_file(path, "old");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // The larger limit has room for the packed file, but not for the rows on their way into it.
    for (const rlim_t bytes : {100, 50'000}) {
        const rlimit tight{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        // The hard limit stays as it was, so the soft one can be raised again. This happens at the
        // end of each turn, before the files are read and written below.
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
        EXPECT_THROW(book.save(path), Failure) << bytes;
    }
    std::signal(SIGXFSZ, handler);

    EXPECT_STREQ(read_file(path).constData(), "old");
    EXPECT_THAT(list_files(folder.filePath("report")), ElementsAre(path));
    // The failed saves must not have spoilt the book. Without a heading_row the first number, 0,
    // stands in row 5, so 1999 stands in row 2004.
    EXPECT_EQ(saved(book).value("A2004"), "1999");
}

} // namespace
} // namespace fenro
