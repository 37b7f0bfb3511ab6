/*
 * Checks the text helpers by tables of input and expected output: number patterns and parsing,
 * dates and clock times, conversions between number bases, and the translated texts. Where a
 * helper reads both a text and raw database bytes, one table runs through both overloads, so that
 * they cannot drift apart. Two of the tests change state of the whole process, the message handler
 * and the installed language, so the order of their steps matters.
 */
#include "common/converters.h"
#include "common/digit_texts.h"
#include "common/numbers.h"
#include "support/testing.h"
#include "texts/standard.h"

namespace fenro {
namespace {

struct Conversion {
    QString result;
    const char* expected;
};

void expect_all(std::initializer_list<Conversion> conversions)
{
    for (int place = 1; const Conversion& conversion : conversions)
        EXPECT_EQ(conversion.result, conversion.expected) << "case " << place++;
}

TEST(Numbers, PatternsRoundHalvesAwayFromZero)
{
    // 1.005 is stored in binary slightly below its decimal value and must still give 1.01, so
    // rounding has to follow the decimal figure. A negative number that rounds to zero loses its
    // sign, as -0.04 does.
    expect_all({{format_number(44.5, "#000"), "045"},
                {format_number(1000, "#000"), "1000"},
                {format_number(-2.5, "0"), "-3"},
                {format_number(1.005, "0.00"), "1.01"},
                {format_number(-0.04, "###0.0"), "0.0"},
                {format_number(1234567.25, "###,##0.0"), "1,234,567.3"},
                {number_text(12.4 + 7.5), "19.9"},
                {number_text(160000), "160000"}});
}

TEST(Numbers, ReadsStoredTextsInEveryLocale)
{
    // German writes a decimal comma, so taking "012.5" and refusing "1,5" shows that the default
    // locale has no say.
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(to_number(u" 012.5 "), 12.5);
    for (const QString text : {"", " ", "-", "1,5", "12km", "1e5", "nan"})
        EXPECT_FALSE(is_numeric(text)) << text;
    EXPECT_EQ(number_of(u"12.5km"), 12.5);
    // Halves go to the even neighbour here, 2.5 to 2 and 3.5 to 4, unlike in format_number; a
    // number too large for an int stops at INT_MAX.
    EXPECT_EQ(integer_of(u"2.5"), 2);
    EXPECT_EQ(integer_of(u"3.5"), 4);
    EXPECT_EQ(integer_of(u"99999999999"), INT_MAX);
}

TEST(Numbers, ACountIsTheSameWholeNumberFromATextAndFromTheDatabasesBytes)
{
    // Blanks between digits are passed over, so "2 1" is 21, while another character ends the
    // number, so "1e1" is 1. The wide digit's literal is split because a hex escape would
    // otherwise swallow the 2 that follows.
    const std::pair<const char*, int> cases[] = {
        {"03", 3},
        {"2 1", 21},
        {" 7\t", 7},
        {"1e1", 1},
        {"0 4", 4},
        {"", 0},
        {"x2", 0},
        {"2.5", 2},
        {"3.5", 4},
        {"000000012", 12},
        {"-3", -3},
        {"1234567890", 1234567890},
        {"99999999999", INT_MAX},
        {"\xef\xbc\x91"
         "2",
         0}, // a wide digit is no digit
    };
    for (const auto& [stored, count] : cases) {
        EXPECT_EQ(whole_count_of(QString::fromUtf8(stored)), count) << stored;
        EXPECT_EQ(whole_count_of(std::string_view(stored)), count) << stored;
    }
}

TEST(Numbers, ADaysDistanceIsTheSameFromATextAndFromTheDatabasesBytes)
{
    // Unlike a count, a distance with an inner blank or a stray letter is no value at all, whereas
    // a blank text is 0. The last case lies beyond 2^53, where a detour through double would
    // change it.
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        {"004000", 4000},
        {" 2000 ", 2000},
        {"", 0},
        {"   ", 0},
        {"12a4", std::nullopt},
        {"1e3", std::nullopt},
        {"12 4", std::nullopt},
        {"12.5", 12},
        {"13.5", 14},
        {"12345678901", 12345678901},
        {"999999999999999999", 999999999999999999},
    };
    for (const auto& [stored, tenths] : cases) {
        EXPECT_EQ(day_tenths_km(QString(stored)), tenths) << stored;
        EXPECT_EQ(day_tenths_km(std::string_view(stored)), tenths) << stored;
    }
    EXPECT_EQ(day_km(u"12345678901"), 1234567890.1);
    EXPECT_EQ(day_km(u"12a4"), std::nullopt);
}

TEST(DigitTexts, FormatKnownShapesAndGiveNothingForOthers)
{
    // An empty text stays empty in Pad_Two but becomes "0000" in Pad_Four. A typed time without a
    // colon needs four digits, so "930" is refused while " 9:05" passes. 29 February is accepted
    // for 2024 and gives nothing for 2023.
    expect_all({{Pad_Two("7"), "07"},
                {Pad_Two(""), ""},
                {Pad_Four(""), "0000"},
                {Pad_Four("12345"), ""},
                {Date_To_Dash("240301"), "2024-03-01"},
                {Date_To_Dash("2403010830"), ""},
                {Stamp_To_Dash("2403010830"), "2024-03-01"},
                {Date_To_MD("20240301"), "03/01"},
                {Time_To_HM("0830"), "08:30"},
                {Time_To_HM("830"), ""},
                {Minute_To_HM(1440), "00:00"},
                {typed_clock_time("10:30"), "10:30"},
                {typed_clock_time(" 9:05"), "09:05"},
                {typed_clock_time("2359"), "23:59"},
                {typed_clock_time("24:00"), ""},
                {typed_clock_time("1260"), ""},
                {typed_clock_time("930"), ""},
                {typed_clock_time("10:3"), ""},
                {typed_clock_time("1:2:3"), ""},
                {typed_clock_time("-1:30"), ""},
                {ymd6(Text_To_Date("20240229")), "240229"},
                {ymd6(Text_To_Date("230229")), ""}});
}

TEST(DigitTexts, ADaysStoredTimeIsAClockTimeOfUpToFourDigitsOrNoTime)
{
    // An empty optional means that the stored text is no time, an empty string that none was
    // stored. 2400 is accepted as the end of the day, but 2401 is not.
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"0830", "0830"}, {" 830 ", "0830"}, {"5", "0005"}, {"2359", "2359"}, {"", ""},
        {" ", ""},        {"12ab", {}},      {"06000", {}}, {"2575", {}},     {"2400", "2400"},
        {"2401", {}},     {"0860", {}},      {"-1", {}},    {"8 30", {}},     {"1e3", {}}};
    for (const auto& [stored, time] : cases)
        EXPECT_EQ(day_time(stored), time) << stored;
    EXPECT_EQ(day_time_text(" 830"), "08:30");
    EXPECT_EQ(day_time_text("2400"), "24:00");
    EXPECT_EQ(minute_of_day("2400"), 1440);
    EXPECT_EQ(day_time_text("2575"), "");
}

TEST(Converters, ReadSixteenAndThirtyTwoBitNumbers)
{
    // "8000" is read as a signed 16-bit number, while "10000" needs more bits and gives 65536.
    // Oct_Hex reads the decimal digits of its argument as octal ones: 32767 in octal is 13815, or
    // 35F7. Bit_Dec weighs a digit 2 as well, so "12" is 1*2 + 2 = 4.
    expect_all({{Hex_Dec("ff"), "255"},      {Hex_Dec("ZZ"), "00"},       {Hex_Dec("1G"), "1"},
                {Hex_Dec("1 0"), "16"},      {Hex_Dec("8000"), "-32768"}, {Hex_Dec("10000"), "65536"},
                {Hex_Dec("FFFFFFFF"), "-1"}, {Dec_Hex(-1), "FFFF"},       {Oct_Dec("177777"), "-1"},
                {Dec_Oct(8), "10"},          {Hex_Oct("FF"), "377"},      {Hex_Oct("10000"), ""},
                {Oct_Hex(32767), "35F7"},    {Oct_Hex(-5), "0"},          {Hex_Bit("1"), "0001"},
                {Hex_Bit("8"), "1000"},      {Bit_Dec("12"), "4"},        {Bit_Dec("1000000000000000"), ""},
                {Bit_Dec("1a"), ""},         {Dec_Bit(6), "110"},         {Dec_4Hex(2016), "07E0"},
                {Dec_4Hex(-1), "FFFFFFFF"}});
}

TEST(Converters, PassOverBlanksTabsAndLineFeedsAndStopAtAnyOtherCharacter)
{
    using namespace Qt::StringLiterals;
    expect_all({{Hex_Dec(" 1\t2\n"), "18"},
                {Hex_Dec("1\r2"), "1"},
                {Hex_Dec(u"1\u00A02"_s), "1"},
                {Hex_Dec(u"1\u30002"_s), "1"},
                {Hex_Dec("\r12"), "00"},
                {Oct_Dec("1 7"), "15"},
                {Oct_Dec("1\v7"), "1"},
                {Hex_Oct("1\f0"), "1"},
                {Hex_Bit(u"\u20035"_s), "0000"}});
}

TEST(Converters, ATextOfMoreThanThirtyTwoBitsGivesTheEmptyTextAndItsLocation)
{
    // Static, because a lambda converts to a plain handler function only when it captures nothing.
    static QStringList logged;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { logged << message; });
    // Leading zeros do not count towards the 32 bits, so the ten digits of "00000000FF" still give
    // 255 and log nothing; that leaves four messages for five conversions.
    expect_all({{Hex_Dec("100000000"), ""},
                {Hex_Dec("00000000FF"), "255"},
                {Oct_Dec("40000000000"), ""},
                {Hex_Oct("123456789"), ""},
                {Hex_Bit("123456789"), ""}});
    // Restored before the ASSERT, which leaves the test on failure and would otherwise keep this
    // handler installed.
    qInstallMessageHandler(before);
    ASSERT_EQ(logged.size(), 4);
    EXPECT_THAT(logged[0].toStdString(), testing::StartsWith("error 1143 in Hex_Dec"));
    EXPECT_THAT(logged[1].toStdString(), testing::StartsWith("error 1145 in Oct_Dec"));
}

TEST(StringTables, FollowTheLocaleAndFallBackToEnglish)
{
    const struct {
        QLocale::Language locale;
        const char* exit;
    } cases[] = {{QLocale::Korean, "종료"}, {QLocale::Chinese, "退出"}, {QLocale::French, "Exit"}};
    for (const auto& c : cases) {
        install_language(language_of(QLocale(c.locale)));
        EXPECT_EQ(Text::Exit.str(), c.exit);
    }
    // Reads the English table that the French case, the last one, left installed; the trailing
    // blank belongs to the text.
    EXPECT_EQ(Text::PackReading.str(), "Pack Reading ");
}

} // namespace
} // namespace fenro
