#include "analysis/report_window.h"
#include "platform/drawing/printing.h"
#include "statistics/frm_report_reference.h"
#include "support/controls.h"
#include "support/pdf.h"
#include "support/program_test.h"
#include "support/xlsx.h"
#include "views/frm_report_day_avg.h"

#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <map>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Car 0001 records on a pack, on route 7 and with a limit of 90; car 0002 on a card, with the standard 80.
struct StatisticsWindow : ProgramTest {
    StatisticsWindow()
    {
        app.Obj_Config.U_Name = "O'Hare Lines";
        database.execute_script(R"(
            INSERT INTO S_D1 (D_F1, D_F2, D_F6, D_F10, D_F22, D_F23)
                VALUES ('0001', 'B-1', '', '3.45', '7', '90'), ('0002', 'B-2', 'USB', '2.5', '', '0');
            INSERT INTO S_D2 (D_F1, D_F2) VALUES ('0011', 'Kim'), ('0012', 'Lee');
        )");
    }

    /// A day from 08:00 to 09:59 and of 400 km, with `moving` minutes at 85 km/h and then one without a reading.
    void add_day(const QString& key, int moving = 20, SqlFields summary = {})
    {
        const DayKey day = DayKey::from_text(key);
        database.insert("D_D1", {{"D_F1", key},
                                 {"D_F2", day.car},
                                 {"D_F3", day.driver},
                                 {"D_F4", day.date},
                                 {"D_F5", "0800"},
                                 {"D_F6", day.date},
                                 {"D_F7", "0959"},
                                 {"D_F8", "004000"},
                                 {"D_F24", "11112222"}});
        // A pack writes the day's speed bands; a card writes none.
        const std::optional<QString> bands = day.car == "0002" ? std::nullopt : std::optional(QString(72, '0'));
        database.insert(
            "D_D3",
            {{"D_F1", key}, {"D_F4", bands}, {"D_F5", QString(960, '0') + QString("55").repeated(moving) + "FF"}});
        if (!summary.empty()) {
            summary.insert(summary.begin(), {"D_F1", key});
            database.update("D_D1", summary);
        }
    }

    /// Kim drives both cars; both drivers drive car 0001 on the 2nd.
    void add_three_days()
    {
        add_day("00010011090302", 75, {{"D_F5", "0000"}, {"D_F7", "2359"}, {"D_F8", "124"}, {"D_F10", "1"}});
        add_day("00010012090302", 20, {{"D_F11", "03"}, {"D_F6", "090303"}, {"D_F7", "0059"}});
        add_day("00020011090301", 14, {{"D_F8", "75"}});
    }

    /// Opens the window on 1 to 9 March 2009.
    void open_for(StatisticsKind kind)
    {
        show_area();
        window = &show_selection_window<frmReport_Reference>(app, kind);
        type(*window, "TDBDate1_0", "03012009");
        type(*window, "TDBDate1_1", "03092009");
    }

    /// Previews with that row of the grid picked.
    void preview(std::optional<int> pair = {})
    {
        if (pair)
            click_cell(grid(), *pair, 0);
        click(*window, "Command1_2");
    }

    /// The text of the preview in front, which is then closed.
    QString previewed_page()
    {
        auto& shown = dynamic_cast<ReportWindow&>(*app.windows().active());
        save_pdf(shown.report(), scratch.filePath("report.pdf"));
        shown.close();
        return read_pdf(scratch.filePath("report.pdf")).at(0).text;
    }

    void expect_on_page(std::initializer_list<const char*> texts)
    {
        const QString page = previewed_page();
        for (const char* text : texts)
            EXPECT_THAT(page.toStdString(), testing::HasSubstr(text));
    }

    /// The cells of the column of `field` in the preview in front, line by line, which is then closed.
    QStringList previewed_column(const QString& field)
    {
        const ReportTable& table = dynamic_cast<ReportWindow&>(*app.windows().active()).report().table();
        const auto& columns = table.layout().columns;
        const auto column = std::ranges::find(columns, field, &ReportColumn::field) - columns.begin();
        QStringList cells;
        for (int index = 0; index < table.line_count(); ++index)
            cells << table.line(index).cells.value(column);
        app.windows().close("ReportWindow");
        return cells;
    }

    XlsxSheet workbook(std::optional<int> pair = {})
    {
        choose(*window, "Combo1", "Excel");
        preview(pair);
        return XlsxSheet(std::exchange(dialogs.opened_documents, {}).value(0));
    }

    TextGrid& grid() { return control<TextGrid>(*window, "TDBGrid1"); }
    QStringList printed(const QString& columns) { return database.column("SELECT " + columns + " FROM D_D5"); }

    frmReport_Reference* window = nullptr;
};

QString line(const XlsxSheet& sheet, int row)
{
    return sheet.row(row).join('|');
}

/// What a sheet's cell adds to a sum: a number, or a duration in minutes; nothing for a text or an empty cell.
std::optional<double> sheet_figure(const XlsxSheet& sheet, const QString& cell)
{
    const QString value = sheet.value(cell);
    if (sheet.type(cell) == "number")
        return value.toDouble();
    if (sheet.type(cell) == "duration")
        return value.section(':', 0, 0).toInt() * 60 + value.section(':', 1).toInt();
    return std::nullopt;
}

/// The number cells of a figure's column: their sum and how many there are.
struct ColumnSum {
    double sum = 0;
    int numbers = 0;
};

/// The columns of `count` figures from `first` on. In each, the number cells of the lines, from `first_row` up to the
/// sum row, add up to the sum row, and the mean row below it is their sum over the lines that hold one, minutes in
/// whole minutes; both are empty where no line holds a number.
std::vector<ColumnSum> expect_columns_add_up(const XlsxSheet& sheet, char first, int count, int first_row)
{
    const int sum_row = sheet.last_row() - 1;
    std::vector<ColumnSum> columns;
    for (char column = first; column < first + count; ++column) {
        const QString letter(column);
        ColumnSum& cells = columns.emplace_back();
        for (int row = first_row; row < sum_row; ++row) {
            if (const std::optional<double> figure = sheet_figure(sheet, letter + QString::number(row))) {
                cells.sum += *figure;
                ++cells.numbers;
            }
        }
        const std::optional<double> sum = sheet_figure(sheet, letter + QString::number(sum_row));
        const std::optional<double> mean = sheet_figure(sheet, letter + QString::number(sum_row + 1));
        if (cells.numbers == 0) {
            EXPECT_EQ(sum, std::nullopt) << letter.toStdString();
            EXPECT_EQ(mean, std::nullopt) << letter.toStdString();
            continue;
        }
        const double expected_mean = cells.sum / cells.numbers;
        EXPECT_NEAR(sum.value_or(-1), cells.sum, 1e-6) << letter.toStdString();
        EXPECT_NEAR(mean.value_or(-1),
                    sheet.type(letter + "6") == "duration" ? std::nearbyint(expected_mean) : expected_mean, 1e-6)
            << letter.toStdString();
    }
    return columns;
}

TEST_F(StatisticsWindow, SetsItselfUpForEachReport)
{
    const struct {
        StatisticsKind kind;
        int tab;
        const char* open;
    } cases[] = {{ST_DRIVER_DAY, 0, "tdbtxt2 Combo1"},      {ST_DRIVER_TOTAL, 0, "Combo1 Frame2"},
                 {ST_CAR_DAY, 1, "tdbtxt1 Combo1"},         {ST_CAR_TOTAL, 1, "Combo1"},
                 {ST_CAR_SPEED_RATE, 1, "tdbtxt1 tdbtxt2"}, {ST_DAY_MARKS, 0, "tdbtxt1 tdbtxt2"}};
    for (const auto& c : cases) {
        open_for(c.kind);
        QStringList open = {"tdbtxt1", "tdbtxt2", "Combo1", "Frame2"};
        open.removeIf([&](const QString& name) {
            return !control(*window, name).isEnabled() || !control(*window, name).isVisible();
        });
        EXPECT_EQ(open.join(' '), c.open);
        EXPECT_EQ(control<QTabWidget>(*window, "SSTab1").currentIndex(), c.tab);
        EXPECT_EQ(window->windowTitle(), statistics_caption(c.kind));
    }

    click(*window, "Opt_Report_Type_1");
    click(*window, "Option5");
    choose(*window, "Combo1", "Excel");
    EXPECT_FALSE(control(*window, "Frame2").isVisible());
    choose(*window, "Combo1", "Crystal Report");
    EXPECT_TRUE(control(*window, "Frame2").isVisible());
    open_for(ST_DRIVER_TOTAL);
    EXPECT_FALSE(control<QRadioButton>(*window, "Option5").isChecked());
}

TEST_F(StatisticsWindow, KeysReachTheReportsOfTheOtherTab)
{
    open_for(ST_DRIVER_DAY);
    control(*window, "Opt_Report_Type_0").setFocus();
    window->findChild<QTabBar*>()->setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Down})
        QTest::keyClick(window->focusWidget(), key);
    EXPECT_EQ(app.Report_Kind, ST_CAR_TOTAL);
}

TEST_F(StatisticsWindow, TakesTheDaysOfTheRouteAndParity)
{
    for (const char* key : {"00020011090301", "00010011090309", "00010012090302", "00010011090228", "00010011090310",
                            "00030011090303", "00010099090303", "00010011090304", "00010011090305"})
        add_day(key);
    database.execute("DELETE FROM D_D1 WHERE D_F1 = '00010011090304'");
    database.execute("DELETE FROM D_D3 WHERE D_F1 = '00010011090305'");

    const struct {
        StatisticsKind kind;
        const char *route, *parity, *rows;
    } cases[] = {
        {ST_CAR_TOTAL, "ALL", "ALL", "1/11 09030908:00, 1/12 09030208:00, 2/11 09030108:00"},
        {ST_DRIVER_TOTAL, "7", "홀수일", "1/11 09030908:00"},
        {ST_DRIVER_TOTAL, "ALL", "짝수일", "1/12 09030208:00"},
        {ST_DRIVER_DAY, "ALL", "ALL", "1/11 03/09 08:00, 2/11 03/01 08:00"},
        {ST_CAR_DAY, "ALL", "ALL", "1/11 03/09 08:00"},
        {ST_CAR_SPEED_RATE, "ALL", "짝수일", "1/11 2009-03-09"},
    };
    for (const auto& c : cases) {
        open_for(c.kind);
        choose(*window, "Combo2", c.route);
        choose(*window, "Combo3", c.parity);
        preview(0);
        app.windows().close("ReportWindow");
        EXPECT_EQ(printed("(D_F1 + 0) || '/' || (D_F2 + 0) || ' ' || D_F3").join(", "), c.rows);
    }

    // A route given after the list was filled is typed, and taken like a listed one.
    database.execute("UPDATE S_D1 SET D_F22 = '5' WHERE D_F1 = '0002'");
    open_for(ST_CAR_TOTAL);
    type(*window, "Combo2", "5");
    choose(*window, "Combo3", "ALL");
    screenshot(*window, "frmReport_Reference_typed_route");
    preview(0);
    app.windows().close("ReportWindow");
    EXPECT_EQ(printed("(D_F1 + 0) || '/' || (D_F2 + 0) || ' ' || D_F3").join(", "), "2/11 09030108:00");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StatisticsWindow, JudgesEachDayByItsOwnCar)
{
    add_day("00010011090301");
    add_day("00020011090302", 20, {{"D_F10", "2"}, {"D_F11", "1"}, {"D_F12", "4"}});
    for (const int pair : {0, 1}) {
        open_for(ST_CAR_TOTAL);
        app.Report_Kind = ST_CAR_SPEED_RATE; // as the analysis window may
        preview(pair);
        app.windows().close("ReportWindow");
        EXPECT_THAT(printed("D_F0 || ' ' || D_F10 || ' ' || D_F15 || ' ' || D_F16 || ' ' || D_F18"),
                    ElementsAre("1440 0 1000 11112222 9", "1440 20 957 00000000 9"));
    }
}

TEST_F(StatisticsWindow, AStandardSpeedThatCannotBeReadGivesNoReportOfACarWithoutALimit)
{
    add_day("00010011090301");
    add_day("00020011090302");
    database.execute("UPDATE S_D10 SET D_F4 = 'abc'");
    app.Obj_Config.load_criteria(database);
    for (const StatisticsKind kind : {ST_CAR_TOTAL, ST_DRIVER_TOTAL}) {
        open_for(kind);
        preview();
        EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str())) << kind;
        EXPECT_EQ(app.windows().active(), window);
    }
    // The marks of the days, which that search stores, stay as they were.
    open_for(ST_DAY_MARKS);
    type(*window, "tdbtxt2", "0011");
    preview();
    EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str()));
    EXPECT_THAT(database.column("SELECT quote(D_F16) FROM D_D1"), ElementsAre("NULL", "NULL"));

    database.execute("UPDATE S_D1 SET D_F23 = '70' WHERE D_F1 = '0002'");
    open_for(ST_CAR_TOTAL);
    preview();
    app.windows().close("ReportWindow");
    EXPECT_THAT(messages(), IsEmpty());
    EXPECT_THAT(printed("D_F1 || ' ' || D_F10"), ElementsAre("0001 0", "0002 20"));
}

TEST_F(StatisticsWindow, AnOwnLimitThatIsNoLimitGivesNoReport)
{
    add_day("00010011090301");
    database.update("D_D3", {{"D_F1", "00010011090301"}, {"D_F4", QString("000000").repeated(12)}});
    // The stored limit (nullptr for NULL), and the over-speed minutes of the day, or nothing when the preview refuses
    // the car.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "20"},  {"", "20"},         {"  ", "20"},         {"0", "20"},       {"-5", "20"},
        {"-40000", "20"}, {"84.5", "20"},     {"85.5", "0"},        {"32767", "0"},    {"abc", nullptr},
        {"1e2", nullptr}, {"40000", nullptr}, {"32767.5", nullptr}, {" 90x", nullptr},
    };
    for (const auto& [limit, over_speed_minutes] : cases) {
        database.execute("UPDATE S_D1 SET D_F23 = ? WHERE D_F1 = '0001'", {limit ? SqlValue(limit) : std::nullopt});
        const std::string name = limit ? limit : "NULL";
        for (const StatisticsKind kind : {ST_CAR_DAY, ST_DRIVER_DAY, ST_CAR_TOTAL, ST_CAR_SPEED_RATE}) {
            open_for(kind);
            preview(0);
            if (!over_speed_minutes) {
                EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str())) << name << ' ' << kind;
                EXPECT_EQ(app.windows().active(), window) << name << ' ' << kind;
                continue;
            }
            EXPECT_THAT(messages(), IsEmpty()) << name << ' ' << kind;
            app.windows().close("ReportWindow");
            if (kind != ST_CAR_SPEED_RATE) {
                EXPECT_THAT(printed("D_F10"), ElementsAre(over_speed_minutes)) << name << ' ' << kind;
            }
        }
    }
}

TEST_F(StatisticsWindow, FilesADailyRowUnderItsDaysKeyAndATotalOneUnderItsSummary)
{
    add_day("00010011090301", 20, {{"D_F2", "0002"}, {"D_F3", "0012"}});
    add_day("00010011090302", 20, {{"D_F3", "0099"}}); // a driver that the register lacks
    add_day("00010011090303");
    const QString row = "D_F1 || ' ' || D_F2 || ' ' || D_F10 || ' ' || D_F9 || ' ' || D_F16";
    // By car 0001, with its limit of 90 and its fuel mileage, as each day's key says.
    const char* by_key = "0001 0011 0 3.45 11112222";

    open_for(ST_DRIVER_DAY);
    type(*window, "tdbtxt2", "0011");
    preview();
    EXPECT_THAT(previewed_column("km_per_litre").mid(0, 3), ElementsAre("3.45", "3.45", "3.45"));
    EXPECT_THAT(printed(row), ElementsAre(by_key, by_key, by_key));

    open_for(ST_CAR_DAY);
    EXPECT_THAT(grid().row_texts(0).mid(0, 2), ElementsAre("0001", "0011"));
    preview(0);
    app.windows().close("ReportWindow");
    EXPECT_THAT(printed(row), ElementsAre(by_key, by_key, by_key));

    // A total takes the codes of the summary, and the driver that the register lacks has no row.
    open_for(ST_CAR_TOTAL);
    preview();
    app.windows().close("ReportWindow");
    EXPECT_THAT(printed(row), ElementsAre("0001 0011 0 3.45 11112222", "0002 0012 20 2.5 00000000"));
    EXPECT_THAT(messages(), IsEmpty());
}

// And only to an end earlier than its start: a day that ends later on the next date is as long as its times tell.
TEST_F(StatisticsWindow, ADayRunsPastMidnightOnlyWhenItEndsOnTheNextDate)
{
    add_day("00010011240313", 20, {{"D_F5", "0600"}, {"D_F6", "250301"}, {"D_F7", "1800"}});
    add_day("00010011240314", 20, {{"D_F5", "2200"}, {"D_F6", "240315"}, {"D_F7", "0200"}});
    add_day("00010011240316", 20, {{"D_F5", "0600"}, {"D_F6", "240301"}, {"D_F7", "1800"}});
    add_day("00010011240317", 20, {{"D_F5", "0504"}, {"D_F6", "240318"}, {"D_F7", "2330"}});
    open_for(ST_CAR_DAY);
    type(*window, "TDBDate1_0", "03012024");
    type(*window, "TDBDate1_1", "03312024");
    preview(0);
    screenshot(*app.windows().active(), "statistics_far_end_date");
    expect_on_page({"1 03/13 0011 06:00 18:00 0:20 11:41 12:01", "2 03/14 0011 22:00 02:00 0:20 3:41 4:01",
                    "3 03/16 0011 06:00 18:00 0:20 11:41 12:01", "4 03/17 0011 05:04 23:30 0:20 18:07 18:27",
                    "1:20 45:10 46:30"});
    EXPECT_THAT(printed("D_F4 || ' ' || D_F5 || ' ' || D_F6 || ' ' || D_F7"),
                ElementsAre("03/01 18:00 20 701 721", "03/15 02:00 20 221 241", "03/01 18:00 20 701 721",
                            "03/18 23:30 20 1087 1107"));
}

TEST_F(StatisticsWindow, ChecksComeBeforeAnyOutput)
{
    add_day("00010011090301");
    const struct {
        StatisticsKind kind;
        const char *car, *end;
        TextId message;
    } cases[] = {{ST_DRIVER_DAY, nullptr, "03092009", Text::ChooseDriver},
                 {ST_DAY_MARKS, "", "03092009", Text::ChooseCarAndDriver},
                 {ST_DAY_MARKS, "0001", "03092009", Text::ChooseDriver},
                 {ST_CAR_DAY, "", "03092009", Text::ChooseCar},
                 {ST_CAR_DAY, "0001", "03092009", Text::ChooseCarAndDriver},
                 {ST_CAR_SPEED_RATE, "", "03092009", Text::ChooseCarAndDriver},
                 {ST_CAR_TOTAL, nullptr, "02282009", Text::StartAfterEnd}};
    for (const auto& c : cases) {
        open_for(c.kind);
        type(*window, "TDBDate1_1", c.end);
        if (c.car)
            type(*window, "tdbtxt1", c.car);
        preview();
        EXPECT_THAT(messages(), ElementsAre(c.message.str()));
        EXPECT_EQ(app.windows().active(), window);
    }
}

TEST_F(StatisticsWindow, NeverShowsAnEarlierOrAHalfBuiltReport)
{
    add_day("00010011090301");
    open_for(ST_DRIVER_TOTAL);
    preview();
    previewed_page();

    type(*window, "TDBDate1_0", "03022009");
    preview();
    EXPECT_THAT(messages(), ElementsAre(Text::NoRelevantData.str()));
    EXPECT_THAT(printed("D_F3"), IsEmpty());

    open_for(ST_DRIVER_TOTAL);
    break_writes_to("D_D5");
    preview();
    EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str()));
    EXPECT_EQ(app.windows().active(), window);
}

// The workers read only what is committed, so inside a transaction they would pass over the days written in it.
TEST_F(StatisticsWindow, RefusesABuildInsideAnOpenTransaction)
{
    add_day("00010011090301");
    open_for(ST_CAR_TOTAL);
    preview();
    previewed_page();
    const auto last_report = database.rows("SELECT * FROM D_D5 ORDER BY rowid");
    {
        const Transaction unfinished(database);
        add_day("00010011090302");
        LoggedWarnings log;
        preview();
        EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str()));
        EXPECT_EQ(log.take().filter("statistics: cannot start inside an open transaction").size(), 1);
        EXPECT_EQ(app.windows().active(), window);
    }
    EXPECT_EQ(database.rows("SELECT * FROM D_D5 ORDER BY rowid"), last_report);
    preview();
    previewed_page();
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StatisticsWindow, RunsEventsDuringTheBuildButStaysOpen)
{
    add_day("00010011090301");
    open_for(ST_CAR_TOTAL);
    std::optional<bool> was_busy;
    QTimer::singleShot(0, window, [&] {
        was_busy = Busy::active();
        window->close();
    });
    control<QAbstractButton>(*window, "Command1_2").click();
    EXPECT_EQ(was_busy, true);
    EXPECT_EQ(app.windows().find("frmReport_Reference"), window);
    expect_on_page({"1 0001 1 8"});
}

TEST_F(StatisticsWindow, DriverDaysOnPageAndSheet)
{
    add_three_days();
    open_for(ST_DRIVER_DAY);
    type(*window, "tdbtxt2", "0011");
    preview();
    expect_on_page({"O'Hare Lines", "2009-03-01 ~ 2009-03-09", "Kim",
                    "03/02 0001 00:00 23:59 1:15 22:45 24:00 12.4 3.45 0 1 0 0 0 903",
                    "1:29 24:31 26:00 19.9 5.95 14 1 0 0 0 1,156", "0:44 12:16 13:00 9.95 2.98 7 0.5 0 0 0 578"});

    const XlsxSheet sheet = workbook(0);
    EXPECT_EQ(line(sheet, 2), "Start Day||2009-03-01|End Day||2009-03-09");
    EXPECT_EQ(line(sheet, 3), "Driver Code||0011|Driver name||Kim");
    EXPECT_EQ(line(sheet, 4), "Operating date|Car Code|Operating time (hours:minutes)||Operation Details||||"
                              "Fuel expense|Bad operation|||||Average Marks");
    EXPECT_EQ(line(sheet, 6), "03/02|0001|00:00|23:59|1:15|22:45|24:00|12.4|3.45|0|1|0|0|0|903");
    EXPECT_EQ(line(sheet, 8), "합 계||||1:29|24:31|26:00|19.9|5.95|14|1|0|0|0|1156");
    EXPECT_EQ(line(sheet, 9), "일 평균||||0:44|12:16|13:00|9.95|2.975|7|0.5|0|0|0|578");
    EXPECT_THAT(sheet.row_types(6).mid(1, 7),
                ElementsAre("text", "time", "time", "duration", "duration", "duration", "number"));
    EXPECT_EQ(sheet.active_cell(), "A3");
}

TEST_F(StatisticsWindow, CarDaysOnPageAndSheet)
{
    add_three_days();
    open_for(ST_CAR_DAY);
    preview(1);
    expect_on_page({"B-1", "Lee", "1 03/02 0012 08:00 00:59 0:20 16:40 17:00 400.0 3.45 0 0 3 0 0 985"});

    const XlsxSheet sheet = workbook(1);
    EXPECT_EQ(line(sheet, 3), "Car Code|0001||Mgt No.|B-1");
    EXPECT_EQ(line(sheet, 6), "1|03/02|0012|08:00|00:59|0:20|16:40|17:00|400|3.45|0|0|3|0|0|985");
    EXPECT_EQ(line(sheet, 7), "합계|||||0:20|16:40|17:00|400|3.45|0|0|3|0|0|985");
    EXPECT_EQ(sheet.last_row(), 8);
}

TEST_F(StatisticsWindow, DriverTotalsOnPageAndSheet)
{
    add_three_days();
    open_for(ST_DRIVER_TOTAL);
    preview();
    expect_on_page({"0011 Kim 2 2009-03-02 23:59 Total 1:29 24:31 26:00 19.9 5.95 14 1 0 0 0 578",
                    "Averge 0:44 12:16 13:00 9.95 2.98 7 0.5 0 0 0"});

    click(*window, "Option2"); // which orders only the preview
    const XlsxSheet sheet = workbook();
    EXPECT_EQ(line(sheet, 2), "Start Day|2009-03-01|End Day|2009-03-09");
    EXPECT_EQ(line(sheet, 6), "0011|Kim|2|2009-03-02 23:59|Total|1:29|24:31|26:00|19.9|5.95|14|1|0|0|0|578");
    EXPECT_EQ(line(sheet, 7), "||||Averge|0:44|12:16|13:00|9.95|2.975|7|0.5|0|0|0");
    EXPECT_EQ(line(sheet, 8), "0012|Lee|1|2009-03-03 00:59|Total|0:20|16:40|17:00|400|3.45|0|0|3|0|0|985");
    EXPECT_EQ(sheet.active_cell(), "A3");
}

TEST_F(StatisticsWindow, OrdersTheDriversWorstFirst)
{
    database.execute("INSERT INTO S_D2 (D_F1) VALUES ('0013'), ('0014'), ('0015')");
    add_day("00010011090301");
    add_day("00020012090301");
    add_day("00010013090301", 20, {{"D_F11", "9"}, {"D_F10", "9"}});
    add_day("00010014090301", 20, {{"D_F10", "10"}});
    add_day("00010015090301", 20, {{"D_F12", "1"}});
    const std::pair<const char*, const char*> cases[] = {{"Option1", "21345"}, {"Option2", "31245"},
                                                         {"Option3", "43125"}, {"Option4_0", "12345"},
                                                         {"Option5", "51234"}, {"Option4_1", "12345"}};
    open_for(ST_DRIVER_TOTAL);
    for (const auto& [option, expected] : cases) {
        click(*window, option);
        preview();
        const ReportTable& table = dynamic_cast<ReportWindow&>(*app.windows().active()).report().table();
        QString order;
        for (int index = 0; index < table.line_count(); ++index)
            order += table.line(index).cells.front().right(1);
        EXPECT_EQ(order, expected) << option;
        app.windows().close("ReportWindow");
    }
}

TEST_F(StatisticsWindow, CarTotalsCountIdleDatesOnPageAndSheet)
{
    add_three_days();
    open_for(ST_CAR_TOTAL);
    preview();
    expect_on_page({"1 0001 2 8 2009-03-03 00:59 Total 1:35 39:25 41:00 412.4 3.45 0 1 3 0 0",
                    "Averge 0:48 19:42 20:30 206.2 0 0.5 1.5 0 0"});

    const XlsxSheet sheet = workbook();
    EXPECT_EQ(line(sheet, 2), "Start Day|2009-03-01||End Day|2009-03-09");
    EXPECT_EQ(line(sheet, 5), "1|0001|2|8|2009-03-03 00:59|Total|1:35|39:25|41:00|412.4|3.45|0|1|3|0|0");
    EXPECT_EQ(line(sheet, 6), "|||||Averge|0:48|19:42|20:30|206.2||0|0.5|1.5|0|0");
    EXPECT_EQ(line(sheet, 7), "2|0002|1|8|2009-03-01 09:59|Total|0:14|1:46|2:00|7.5|2.5|14|0|0|0|0");
}

TEST_F(StatisticsWindow, OpensTheMarksOfADriverWithoutACar)
{
    add_three_days();
    open_for(ST_DAY_MARKS);
    type(*window, "tdbtxt2", "0099");
    preview();
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));

    type(*window, "tdbtxt2", "0011");
    preview();
    const auto& marks = dynamic_cast<frmReport_DayAVG&>(*app.windows().active());
    EXPECT_EQ(marks.trend().Date_Count, 2);
    EXPECT_EQ(marks.trend().Total_AVG, 578);
}

TEST_F(StatisticsWindow, SpeedBandsAreAlwaysPreviewedOfTheDaysThatRecordedThem)
{
    add_day("00020011090301");
    add_day("00020011090302");
    database.update("D_D3", {{"D_F1", "00020011090302"}, {"D_F4", "012345000500"}});
    add_day("00020011090303");
    database.update("D_D3", {{"D_F1", "00020011090303"}, {"D_F4", ""}});
    QStringList bands;
    for (int band = 4; band <= 15; ++band)
        bands << QString("D_F%1").arg(band);
    const QString row_text = "D_F0 || ' ' || D_F3 || ' ' || " + bands.join(" || ' ' || ") + " || ' ' || D_F16 || D_F17";
    const QString zeros = QString(" 0").repeated(12);

    LoggedWarnings log;
    open_for(ST_CAR_DAY);
    choose(*window, "Combo1", "Excel");
    click(*window, "Opt_Report_Type_8");
    preview(0);
    EXPECT_THAT(printed(row_text), ElementsAre("1 2009-03-02 12.345 0.5" + zeros.mid(4) + " 0000000000000000",
                                               "1 2009-03-03" + zeros + " 0000000000000000"));
    expect_on_page({"Viecle operating rate for each speed", "Total 12.3 0.5"});
    const QStringList failures = log.take().filter("error 1062 in Tmp_DB_Save:");
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.value(0).endsWith("00020011090301 is NULL")) << failures.value(0);

    // A period of days whose band text is empty is one of zeros.
    type(*window, "TDBDate1_0", "03032009");
    preview(0);
    EXPECT_THAT(messages(), IsEmpty());
    const std::string day = "2009-03-03" + QString(" 0.0").repeated(13).toStdString();
    const std::string shares = "(%)" + QString(" 0.0").repeated(12).toStdString();
    expect_on_page({day.c_str(), shares.c_str()});

    // One of days that never recorded their bands has no report.
    type(*window, "TDBDate1_0", "03012009");
    type(*window, "TDBDate1_1", "03012009");
    preview(0);
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
    EXPECT_THAT(printed("D_F3"), IsEmpty());
    EXPECT_EQ(app.windows().active(), window);
    EXPECT_THAT(dialogs.opened_documents, IsEmpty());
}

TEST_F(StatisticsWindow, ALimitBelowZeroCountsEveryReadingOfTheDayButNoneWithoutOne)
{
    database.execute("UPDATE S_D10 SET D_F4 = '-5'");
    app.Obj_Config.load_criteria(database);
    add_day("00020011090301");
    open_for(ST_CAR_DAY);
    preview(0);
    app.windows().close("ReportWindow");
    EXPECT_THAT(printed("D_F10"), ElementsAre("1439"));
}

TEST_F(StatisticsWindow, DatesASpeedBandRowByItsDaysKey)
{
    add_day("00010011090302", 20, {{"D_F4", "090305"}});
    open_for(ST_CAR_DAY);
    click(*window, "Opt_Report_Type_8");
    preview(0);
    EXPECT_THAT(printed("D_F3"), ElementsAre("2009-03-02"));
    EXPECT_THAT(previewed_page().toStdString(), testing::Not(testing::HasSubstr("2009-03-05")));
}

TEST_F(StatisticsWindow, ADayWhoseSpeedBandsAreNoNumbersHasNoRowAndTheOthersGoOn)
{
    const QString bands[] = {"2500  ", "002B00", "-01000", "      ", QString("001500").repeated(13)};
    for (int day = 1; const QString& text : bands) {
        const QString key = QString("000200110903%1").arg(day++, 2, 10, QChar('0'));
        add_day(key);
        database.update("D_D3", {{"D_F1", key}, {"D_F4", text}});
    }

    LoggedWarnings log;
    open_for(ST_CAR_DAY);
    click(*window, "Opt_Report_Type_8");
    preview(0);
    EXPECT_THAT(printed("D_F3 || ' ' || D_F4"), ElementsAre("2009-03-01 2.5", "2009-03-03 0"));
    EXPECT_EQ(log.take().filter("error 1067 in CAL_SPEED_DIST:").size(), 3);
    expect_on_page({"2009-03-01 2.5", "2009-03-03 0.0"});
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StatisticsWindow, ShowsEachCarsOwnFuelMileageOrNone)
{
    database.execute("UPDATE S_D1 SET D_F10 = '1234.5' WHERE D_F1 = '0001'");
    database.execute("INSERT INTO S_D1 (D_F1, D_F2, D_F6, D_F10) VALUES ('0003', 'B-3', '', NULL)");
    add_day("00010011090301");
    add_day("00030011090302");
    add_day("00030011090303");

    open_for(ST_DRIVER_DAY);
    type(*window, "tdbtxt2", "0011");
    preview();
    EXPECT_THAT(printed("quote(D_F9)"), ElementsAre("'1,234.50'", "''", "''"));
    // Lines, sum and average: the average is that of the one car that has a mileage.
    EXPECT_THAT(previewed_column("km_per_litre"), ElementsAre("1,234.50", "", "", "1,234.50", "1,234.50"));
    choose(*window, "Combo1", "Excel");
    type(*window, "tdbtxt2", "0011");
    const XlsxSheet day_sheet = workbook();
    QStringList cells;
    for (const int row : {6, 7, 9, 10})
        cells << day_sheet.value(QString("I%1").arg(row));
    EXPECT_THAT(cells, ElementsAre("1234.5", "", "1234.5", "1234.5"));
    EXPECT_EQ(day_sheet.number_format("I6"), "#,##0.00");

    open_for(ST_DRIVER_TOTAL);
    choose(*window, "Combo1", "Crystal Report");
    preview();
    EXPECT_THAT(printed("quote(D_F9)"), ElementsAre("'1234.5'", "''", "''"));
    EXPECT_THAT(previewed_column("km_per_litre"), ElementsAre("1,234.50", "1,234.50"));

    open_for(ST_CAR_TOTAL);
    choose(*window, "Combo1", "Crystal Report");
    preview();
    EXPECT_THAT(previewed_column("km_per_litre"), ElementsAre("1,234.50", "", "", ""));
    const XlsxSheet total_sheet = workbook();
    EXPECT_THAT((QStringList{total_sheet.value("K5"), total_sheet.value("B7"), total_sheet.value("K7")}),
                ElementsAre("1234.5", "0003", ""));
}

// The sums, the means and the number cells all take a row's figures as its day gave them. A rate that the register
// holds as no number is written as the text it is stored as, and counts in no sum, as the preview shows it.
TEST_F(StatisticsWindow, EachSheetsColumnsAddUpToTheirOwnSums)
{
    database.execute("INSERT INTO S_D1 (D_F1, D_F2, D_F6, D_F10) VALUES ('0003', 'B-3', '', '1,234')");
    add_day("00010011090301", 30, {{"D_F8", "1234"}, {"D_F10", "2"}});
    add_day("00030011090302", 45, {{"D_F8", "567"}, {"D_F11", "1"}});
    add_day("00010011090303", 10, {{"D_F8", "89"}, {"D_F5", "0700"}});
    add_day("00030011090304", 75, {{"D_F12", "3"}});
    add_day("00030012090305", 20, {{"D_F8", "55"}, {"D_F10", "4"}});

    // Kim's and Lee's days, and the days of each car and driver.
    std::map<QString, std::vector<ColumnSum>> by_driver, by_car;
    for (const QString driver : {"0011", "0012"}) {
        open_for(ST_DRIVER_DAY);
        type(*window, "tdbtxt2", driver);
        if (driver == "0011") {
            preview();
            screenshot(*app.windows().active(), "statistics_driver_day_rate_as_stored");
            EXPECT_THAT(previewed_column("km_per_litre"),
                        ElementsAre("3.45", "3.45", "1,234", "1,234", "6.90", "3.45"));
            type(*window, "tdbtxt2", driver);
        }
        const XlsxSheet sheet = workbook();
        by_driver[driver] = expect_columns_add_up(sheet, 'E', 11, 6);
        if (driver == "0011") {
            EXPECT_THAT((QStringList{sheet.type("I7"), sheet.type("I8"), sheet.value("I8"), sheet.value("I10"),
                                     sheet.value("I11")}),
                        ElementsAre("number", "text", "1,234", "6.9", "3.45"));
        }
    }
    for (const auto& [car, driver] :
         {std::pair("0001", "0011"), std::pair("0003", "0011"), std::pair("0003", "0012")}) {
        open_for(ST_CAR_DAY);
        int pair = 0;
        while (grid().row_texts(pair).mid(0, 2) != QStringList{car, driver})
            ++pair;
        const XlsxSheet sheet = workbook(pair);
        const std::vector<ColumnSum> columns = expect_columns_add_up(sheet, 'F', 11, 6);
        std::vector<ColumnSum>& sums = by_car.try_emplace(car, columns.size()).first->second;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            sums[column].sum += columns[column].sum;
            sums[column].numbers += columns[column].numbers;
        }
    }
    ASSERT_EQ(by_car["0003"][4].numbers, 0) << "no line of car 0003 holds a fuel mileage";

    // A total line holds the sums of the days, and the mean of one figure; the line below it the means.
    const auto expect_totals = [](const XlsxSheet& sheet, int row, char first, const std::vector<ColumnSum>& days,
                                  std::size_t averaged_only) {
        for (std::size_t column = 0; column < days.size(); ++column) {
            const QString letter(QChar(first + static_cast<int>(column)));
            const std::optional<double> total = sheet_figure(sheet, letter + QString::number(row));
            const std::optional<double> mean = sheet_figure(sheet, letter + QString::number(row + 1));
            const ColumnSum& cells = days[column];
            const std::optional<double> expected_mean =
                cells.numbers == 0 ? std::nullopt : std::optional(cells.sum / cells.numbers);
            const bool in_minutes = column < 3;
            const auto near = [](std::optional<double> value, std::optional<double> expected) {
                return value.has_value() == expected.has_value() && (!value || std::abs(*value - *expected) < 1e-6);
            };
            if (column == averaged_only) {
                EXPECT_TRUE(near(total, expected_mean)) << letter.toStdString() << row;
                EXPECT_EQ(mean, std::nullopt) << letter.toStdString() << row;
                continue;
            }
            EXPECT_TRUE(near(total, cells.numbers == 0 ? std::nullopt : std::optional(cells.sum)))
                << letter.toStdString() << row;
            EXPECT_TRUE(
                near(mean, in_minutes && expected_mean ? std::optional(std::nearbyint(*expected_mean)) : expected_mean))
                << letter.toStdString() << row;
        }
    };
    open_for(ST_DRIVER_TOTAL);
    const XlsxSheet drivers = workbook();
    EXPECT_THAT((QStringList{drivers.value("A6"), drivers.value("A8")}), ElementsAre("0011", "0012"));
    expect_totals(drivers, 6, 'F', by_driver["0011"], 10);
    expect_totals(drivers, 8, 'F', by_driver["0012"], 10);
    EXPECT_THAT((QStringList{drivers.value("J6"), drivers.value("J7"), drivers.type("J8")}),
                ElementsAre("6.9", "3.45", "empty"));

    open_for(ST_CAR_TOTAL);
    const XlsxSheet cars = workbook();
    EXPECT_THAT((QStringList{cars.value("B5"), cars.value("B7")}), ElementsAre("0001", "0003"));
    for (auto& [car, days] : by_car)
        days.pop_back(); // the sheet of the cars' totals has no mark
    expect_totals(cars, 5, 'G', by_car["0001"], 4);
    expect_totals(cars, 7, 'G', by_car["0003"], 4);
    EXPECT_THAT((QStringList{cars.value("K5"), cars.type("K7")}), ElementsAre("3.45", "empty"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(StatisticsWindow, AFuelMileageIsANumberAlikeInTheRowThePreviewAndTheSheet)
{
    add_day("00010011090301");
    add_day("00020011090302");
    // As stored, as the row keeps it, whether it is a number, and the sum on the page and on the sheet.
    const struct {
        const char *stored, *row;
        bool number;
        const char *sum, *sheet_sum;
    } cases[] = {
        {"1e3", "1e3", false, "2.50", "2.5"},
        {"1,5", "1,5", false, "2.50", "2.5"},
        {"0x10", "0x10", false, "2.50", "2.5"},
        {" 12.5 ", "12.50", true, "15.00", "15"},
        {"1234.5", "1,234.50", true, "1,237.00", "1237"},
    };
    for (const auto& c : cases) {
        database.execute("UPDATE S_D1 SET D_F10 = ? WHERE D_F1 = '0001'", {c.stored});
        open_for(ST_DRIVER_DAY);
        choose(*window, "Combo1", "Crystal Report");
        type(*window, "tdbtxt2", "0011");
        preview();
        EXPECT_THAT(printed("D_F9"), ElementsAre(c.row, "2.50")) << c.stored;
        EXPECT_THAT(previewed_column("km_per_litre").mid(0, 3), ElementsAre(c.row, "2.50", c.sum)) << c.stored;

        type(*window, "tdbtxt2", "0011");
        const XlsxSheet sheet = workbook();
        EXPECT_EQ(sheet.type("I6"), c.number ? "number" : "text") << c.stored;
        EXPECT_EQ(sheet.value("I8"), c.sheet_sum) << c.stored;
    }

    // A total row keeps the text as it stands, and its average reads it as the car's rate: grouped digits are none.
    database.execute("UPDATE S_D1 SET D_F10 = '1,234' WHERE D_F1 = '0001'");
    open_for(ST_CAR_TOTAL);
    choose(*window, "Combo1", "Crystal Report");
    preview();
    EXPECT_THAT(previewed_column("km_per_litre"), ElementsAre("", "", "2.50", ""));
}

} // namespace
} // namespace fenro
