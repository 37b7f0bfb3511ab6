/*
 * Has write_xls produce real xls files from short Python expressions and checks what XlsSheet
 * reads from them: trimmed texts, moments in time, long texts, stored formula results and the
 * refusal of damaged files. Each test writes its file to path first and then opens it, and two of
 * them change the bytes on disk in between. Cells are addressed by row and column, both counted
 * from 1, or by a name such as "B1".
 */
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/xls_sheet.h"
#include "support/testing.h"
#include "support/xls.h"

#include <QTemporaryDir>

namespace fenro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct XlsReading : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("운행.xls");
};

TEST_F(XlsReading, GivesTheValuesOfTheActiveSheet)
{
    // Each argument is a sheet given as a list of rows, and the last one is the active sheet. A
    // pair in a row is a value with its number format.
    write_xls(path,
              R"py([["behind"]], [[" 서울70사1234 ", "0012", 12, 40.25, -3, None, (1234.5, "#,##0.00_);[Red](0.00)"),
                        date(2024, 2, 29), time(6, 10), datetime(2024, 3, 31, 23, 59, 59),
                        (45383.25, "h:mm"), (45383.5, "h:mm")]])py");
    const XlsSheet sheet(path);

    QStringList texts;
    for (int column = 1; column <= 13; ++column)
        texts << sheet.text({1, column});
    // Column 13 lies past the last cell and reads as an empty text, like the blank in column 6.
    // The last two numbers give date and time although their format shows the time alone.
    EXPECT_EQ(texts, QStringList({"서울70사1234", "0012", "12", "40.25", "-3", "", "1234.5", "2024-02-29", "06:10:00",
                                  "2024-03-31 23:59:59", "2024-04-01 06:00:00", "2024-04-01 12:00:00", ""}));
}

TEST_F(XlsReading, KnowsAMomentInEveryUsualForm)
{
    write_xls(path, R"([[datetime(2024, 3, 5, 6, 10), "2024-03-05 06:10", "2024/3/5 6:10:00", 45356 + 370 / 1440,
                         time(6, 10), "6:10", (datetime(2024, 3, 5, 6, 10), "mm-dd hh:mm")],
                        [date(2024, 3, 5), "2024.03.05", 45356], ["soon", None, -1, 1e300],
                        ["25:10", (1510 / 1440, "[h]:mm")]])");
    const XlsSheet sheet(path);
    const QDate day(2024, 3, 5);

    // 45356 is the serial number of 2024-03-05, and 370 / 1440 of a day is 6:10. The cells with a
    // time alone take their date from the day passed in.
    for (int column = 1; column <= 7; ++column)
        EXPECT_EQ(sheet.moment({1, column}, day), QDateTime(day, {6, 10}, Qt::UTC)) << column;
    for (int column = 1; column <= 3; ++column)
        EXPECT_EQ(sheet.moment({2, column}), QDateTime(day, {0, 0}, Qt::UTC)) << column;
    for (int column = 1; column <= 4; ++column)
        EXPECT_FALSE(sheet.moment({3, column}, day).isValid()) << column;
    // Hours past 24 run on into the next day: 25:10, or 1510 minutes, after the start of 5 March
    // is 01:10 on 6 March.
    for (int column = 1; column <= 2; ++column)
        EXPECT_EQ(sheet.moment({4, column}, day), QDateTime(day.addDays(1), {1, 10}, Qt::UTC)) << column;
}

TEST_F(XlsReading, ReadsLongTextsWhole)
{
    // So many texts before them that the table of texts goes on over several records, and each long one starts
    // somewhere inside one. The last two change between one and two bytes a character on the way.
    write_xls(path, R"([[f"짧은 {n}"] for n in range(1500)] + [[
        "".join(chr(ord("a") + n % 26) for n in range(9000)), "".join(chr(0xAC00 + n % 2000) for n in range(9000)),
        "fuel " * 1800 + "주유 " * 1500, "주유 " * 1500 + "fuel " * 1800, "after"]])");
    const XlsSheet sheet(path);

    QString letters, syllables;
    for (int n = 0; n < 9000; ++n) {
        letters += QChar('a' + n % 26);
        syllables += QChar(0xAC00 + n % 2000);
    }
    const QStringList texts = {letters, syllables, QString("fuel ").repeated(1800) + QString("주유 ").repeated(1500),
                               QString("주유 ").repeated(1500) + QString("fuel ").repeated(1800), "after"};
    // The raw value is compared because text() trims, and two of these texts end in a blank that
    // must survive.
    for (int column = 1; column <= 5; ++column)
        EXPECT_EQ(sheet.value({1501, column}).text, texts[column - 1]) << column;
    for (int row = 1; row <= 1500; ++row)
        ASSERT_EQ(sheet.text({row, 1}), QString("짧은 %1").arg(row - 1));
}

TEST_F(XlsReading, GivesTheSavedResultOfAFormula)
{
    write_xls(path, R"([[1, Formula("A1+1.5")]])");
    // xlwt computes nothing, so the result is put where a spreadsheet program leaves it.
    write_file(path, read_file(path).replace(QByteArray::fromHex("030000000000FFFF"),
                                             QByteArray::fromHex("0000000000000440")));
    EXPECT_EQ(XlsSheet(path).text("B1"), "2.5");
}

TEST_F(XlsReading, RefusesWhatIsNoWholeWorkbookAndNamesIt)
{
    write_xls(path, "[[f'차량 {row}', row] for row in range(300)]");
    const QByteArray whole = read_file(path);
    // The braces matter: with parentheses the statement would declare a new variable named path
    // and read no file.
    const auto read = [&] { XlsSheet{path}; };

    // Besides contents that are no workbook, these are cuts of a good file: its 8-byte signature,
    // its 512-byte header, its first half, and the whole without its last 512 bytes. The 300 rows
    // make the file long enough for the cuts to differ.
    for (const QByteArray& content : {QByteArray(), QByteArray("car,litres\n"), QByteArray("\tcar"), whole.left(8),
                                      whole.left(512), whole.left(whole.size() / 2), whole.chopped(512)}) {
        write_file(path, content);
        EXPECT_THAT(read, ThrowsMessage<Failure>(HasSubstr("운행.xls"))) << content.size();
    }
    remove_file(path);
    EXPECT_THAT(read, ThrowsMessage<Failure>(HasSubstr("운행.xls")));
}

} // namespace
} // namespace fenro
