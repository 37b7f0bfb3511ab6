/*
 * Drives the analysis selection window through its controls and checks its messages, the rows left
 * in D_D5, the first page of the preview and the cells of the workbook. Days are stored first,
 * then open_for opens the window and preview asks for the output; workbook_of joins these two
 * steps for Excel. The helpers share the `window` pointer that open_for sets, so it has to run
 * before them. previewed_page closes the preview it reads, which brings the selection window to
 * the front for the next request. D_D5 keeps its rows after that, so one output can be compared in
 * the table, on paper and in the workbook.
 */
#include "analysis/frm_report_main.h"
#include "analysis/report_window.h"
#include "platform/drawing/printing.h"
#include "support/controls.h"
#include "support/pdf.h"
#include "support/program_test.h"
#include "support/xlsx.h"
#include "texts/analysis.h"
#include "tripdb/cls_db.h"

#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Car 0001 records on a pack, on route 7 and with a limit of its own; car 0002 records on a card.
struct AnalysisWindow : ProgramTest {
    AnalysisWindow()
    {
        // The apostrophe has to reach the printed page unchanged; the test of the marked report
        // looks for this name.
        app.Obj_Config.U_Name = "O'Hare Lines";
        // D_F10 is the distance run on a litre, D_F22 the route and D_F23 the limit in km/h. Car
        // 0002 leaves them NULL, empty and '0', so it falls back on 3 km a litre and on the
        // standard speed in S_D10. Expected numbers in several tests follow from these values.
        database.execute_script(R"(
            INSERT INTO S_D1 (D_F1, D_F2, D_F6, D_F10, D_F22, D_F23)
                VALUES ('0001', 'B-1', '', '2.5', '7', '90'), ('0002', 'B-2', 'USB', NULL, '', '0');
            INSERT INTO S_D2 (D_F1, D_F2) VALUES ('0011', 'Kim'), ('0012', 'Lee');
        )");
    }

    /// A summary, and a row of `table` with the given fields.
    void add_day(const QString& key, const QString& table = "D_D3", SqlFields fields = {{"D_F5", "555F"}})
    {
        // The key carries its own parts: "00010011090301" is car 0001, driver 0011 and 1 March
        // 2009, written 090301. The summary also gets them as fields, which a test can overwrite
        // without touching the key.
        const DayKey day = DayKey::from_text(key);
        database.save("D_D1", {{"D_F1", key}, {"D_F2", day.car}, {"D_F3", day.driver}, {"D_F4", day.date}});
        // `fields` is a copy, so the caller's list stays as it was. The default "555F" holds two
        // minutes as hexadecimal speeds: 0x55 = 85 km/h at 00:01 and 0x5F = 95 km/h at 00:02.
        fields.insert(fields.begin(), {"D_F1", key});
        database.save(table, fields);
    }

    /// What a pack stores of a day that saw no long over-speed and drove no band, and speeds of 85 and 95 km/h.
    static SqlFields pack_texts()
    {
        // 120 digits are 15 periods of eight, a start and an end as in "08301015"; 72 are twelve
        // speed bands of six digits, in metres. Zeros stand for a day that was recorded without a
        // find, which gives a row, while NULL in either text gives none.
        return {{"D_F2", QString(120, '0')}, {"D_F4", QString(72, '0')}, {"D_F5", "555F"}};
    }

    /// A day of car 0001 and driver 0011 from 1 March on for each band text, and the printed rows (date, first band
    /// and last band) of those whose `row` is not null: the others fail.
    struct BandDay {
        QString bands;
        const char* row;
    };
    QStringList add_band_days(std::initializer_list<BandDay> days)
    {
        QStringList rows;
        // The day moves on for a failing text too, so the third text lies on 3 March whatever
        // became of the first two. open_for asks for 1 to 9 March, so a tenth text would fall
        // outside the period.
        for (int day = 1; const BandDay& band_day : days) {
            add_day(QString("000100110903%1").arg(day++, 2, 10, QChar('0')), "D_D3",
                    {{"D_F4", band_day.bands}, {"D_F5", "555F"}});
            if (band_day.row)
                rows << band_day.row;
        }
        return rows;
    }

    /// Opens the window on 1 to 9 March 2009.
    void open_for(AnalysisKind kind)
    {
        show_area();
        window = &show_selection_window<frmReport_Main>(app, kind);
        type(*window, "TDBDate1_0", "03012009");
        // An event analysis covers a period. RT_OPERATION takes the begin date alone and has its
        // end date disabled, so there is nothing to type for such a kind.
        if (find_event_analysis(kind))
            type(*window, "TDBDate1_1", "03092009");
    }

    // Both codes are typed anew for each request, because a preview that succeeds empties the
    // fields. After a refused one they still hold what was typed.
    void preview(const QString& car, const QString& driver)
    {
        type(*window, "tdbtext1", car);
        type(*window, "tdbtext2", driver);
        click(*window, "Command1_0");
    }

    XlsxSheet workbook_of(AnalysisKind kind, const QString& car)
    {
        open_for(kind);
        choose(*window, "Combo1", "Excel");
        preview(car, "0011");
        // Taking the list out leaves it empty, so a second call in the same test reads its own
        // workbook and not the first one. value(0) gives an empty entry instead of reading out of
        // range when no document was opened.
        return XlsxSheet(std::exchange(dialogs.opened_documents, {}).value(0));
    }

    /// The text of the first page of the preview in front, which is then closed.
    QString previewed_page()
    {
        // The cast to a reference throws if another window is in front, for example after a
        // refused preview, so the test stops here instead of reading the wrong window.
        auto& shown = dynamic_cast<ReportWindow&>(*app.windows().active());
        EXPECT_TRUE(shown.parentWidget()->isMaximized());
        // The PDF has to be written before the click on "exit", which closes the window; `shown`
        // must not be used after that.
        save_pdf(shown.report(), scratch.filePath("report.pdf"));
        click(shown, "exit");
        EXPECT_EQ(app.windows().find("ReportWindow"), nullptr);
        return read_pdf(scratch.filePath("report.pdf")).at(0).text;
    }

    // The grid is looked up at each call, since open_for may have set `window` anew in the
    // meantime.
    TextGrid& grid() { return control<TextGrid>(*window, "TDBGrid1"); }

    QStringList listed()
    {
        QStringList rows;
        for (int row = 0; row < grid().row_count(); ++row)
            rows << grid().row_texts(row).join(' ').trimmed();
        return rows;
    }

    // `columns` has to be one SQL expression, as a row gives one text. A NULL turns a whole `||`
    // chain into NULL, so fields that can be NULL go through quote() or coalesce().
    QStringList printed(const QString& columns) { return database.column("SELECT " + columns + " FROM D_D5"); }

    // Null until open_for has run; the helpers dereference it without a check.
    frmReport_Main* window = nullptr;
};

TEST_F(AnalysisWindow, ListsTheDayOrThePairsOfThePeriod)
{
    // The pair 0001 0011 has two days in the period but gives one row. 0001 0012 has its day on
    // the 10th, just outside. Car 0003 is not in S_D1 yet and is still listed as long as no route
    // is chosen.
    for (const char* key : {"00020012090301", "00010011090301", "00010011090302", "00030011090309", "00010012090310"})
        add_day(key);
    database.execute("UPDATE D_D1 SET D_F24 = D_F4");

    // This kind lists the days of the begin date, each with its date, where the analyses list
    // pairs of car and driver.
    open_for(RT_OPERATION);
    EXPECT_THAT(listed(), ElementsAre("0001 0011 090301", "0002 0012 090301"));
    EXPECT_FALSE(control(*window, "TDBDate1_1").isEnabled());
    EXPECT_FALSE(control(*window, "Combo1").isVisible());

    open_for(RT_LONG_OVER);
    EXPECT_EQ(window->windowTitle(), Text::LongOverspeedAnalysis.str());
    choose(*window, "Combo2", "7");
    EXPECT_THAT(listed(), ElementsAre("0001 0011"));
    choose(*window, "Combo2", "ALL");
    EXPECT_THAT(listed(), ElementsAre("0001 0011", "0002 0012", "0003 0011"));
    // The begin date now lies after the end date, and the list holds the days of both: 0001 0012
    // of the 10th and 0003 0011 of the 9th. An output with such dates is refused, the list is not.
    type(*window, "TDBDate1_0", "03102009");
    EXPECT_THAT(listed(), ElementsAre("0001 0012", "0003 0011"));

    click_cell(grid(), 1, 0);
    EXPECT_EQ(text_of(*window, "tdbtext1") + text_of(*window, "tdbtext2"), "00030011");

    // A route that the list does not offer can be typed; it counts from the next reload, as the text it is.
    database.execute("INSERT INTO S_D1 (D_F1, D_F22) VALUES ('0003', '9')");
    type(*window, "Combo2", "9");
    EXPECT_THAT(listed(), ElementsAre("0001 0012", "0003 0011"));
    type(*window, "TDBDate1_0", "03012009");
    EXPECT_THAT(listed(), ElementsAre("0003 0011"));
    screenshot(*window, "frmReport_Main_typed_route");
    // The apostrophe is part of the route that is compared, and no car has a route of that name.
    // If it ended the SQL text instead, car 0001 of route 7 could appear with its day of 2 March.
    type(*window, "Combo2", "9' OR S_D1.D_F22 <> '9");
    type(*window, "TDBDate1_0", "03022009");
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AnalysisWindow, TabKeepsTypedCodesOnItsWayToPreview)
{
    add_day("00010011090301");
    open_for(RT_OVER_SPEED);
    // The list holds just the pair 0001 0011. If the focus took over a row's codes on its way
    // through the window, 0002 would become 0001.
    type(*window, "tdbtext1", "0002");
    control(*window, "tdbtext1").setFocus();
    // Four presses lead from the car field to the preview button; a control added between them
    // changes this count.
    for (int presses = 0; presses < 4; ++presses)
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window->focusWidget()->objectName(), "Command1_0");
    EXPECT_EQ(text_of(*window, "tdbtext1"), "0002");
}

TEST_F(AnalysisWindow, RefusesBadInputBeforeAnyOutput)
{
    add_day("00010011090301");
    add_day("00010099090301");
    // One thing is wrong in each case: the driver is empty, 28 February lies before the begin date
    // of 1 March, 30 February is no date, driver 0099 has a day but no entry in S_D2, and the last
    // car code matches no car.
    const struct {
        const char *car, *driver, *end;
        TextId message;
    } cases[] = {{"0001", "", "03092009", Text::ChooseCarAndDriver},
                 {"0001", "0011", "02282009", Text::StartAfterEnd},
                 {"0001", "0011", "02302009", Text::EnterReportDate},
                 {"0001", "0099", "03092009", Text::NoData},
                 {"00'%", "0011", "03092009", Text::WrongCarAndDriver}};
    open_for(RT_OVER_SPEED);
    for (const auto& c : cases) {
        type(*window, "TDBDate1_1", c.end);
        preview(c.car, c.driver);
        EXPECT_THAT(messages(), ElementsAre(c.message.str()));
        EXPECT_EQ(app.windows().active(), window);
    }
    // A refused code stays in its field, here that of the last case.
    EXPECT_EQ(text_of(*window, "tdbtext1"), "00'%");
}

TEST_F(AnalysisWindow, LoadsTheBeginDateWhateverTheEndDate)
{
    add_day("00010011090301", "D_D7", {{"D_F2", QString(2880, '0')}});
    open_for(RT_OVER_SPEED);
    // An end date before the begin date stops an event analysis with StartAfterEnd. The kind
    // marked next works on the begin date alone, so this date must not matter to it.
    type(*window, "TDBDate1_1", "01012009");
    click(*window, "Opt_Report_Type_2");

    preview("0002", "0011");
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));

    preview("0001", "0011");
    EXPECT_THAT(messages(), IsEmpty());
    // The preview leaves the loaded day in Obj_DB and the chosen car, driver and date in
    // Obj_Report. The date is stored there as 20090301, not in the form that was typed.
    EXPECT_EQ(Obj_DB(app).day.key().text(), "00010011090301");
    const Cls_Report& selection = app.Obj_Report;
    EXPECT_THAT((QStringList{selection.Car_Government, selection.Driver_Name, selection.Start_Date}),
                ElementsAre("B-1", "Kim", "20090301"));
}

TEST_F(AnalysisWindow, PreviewsTheMarkedReportByEachCarsOwnLimit)
{
    // 28 February and 10 March lie just outside the period, which leaves three pairs in the list,
    // so row 2 is 0002 0012.
    for (const char* key : {"00010011090228", "00010011090301", "00010012090302", "00020012090309", "00020012090310"})
        add_day(key);
    database.insert("D_D3", {{"D_F1", "00010011090305"}, {"D_F5", "FE"}}); // no summary
    open_for(RT_OVER_SPEED);
    // The option marked in the window decides which report comes, as the title "Overspeed
    // analysis" shows; this other kind, set after the window opened, must not.
    app.Report_Kind = RT_SPEED_RATE;
    database.execute("UPDATE S_D2 SET D_F2 = 'Park' WHERE D_F1 = '0012'");

    click_cell(grid(), 2, 0);
    click(*window, "Command1_0");
    QString page = previewed_page();
    // The limit '0' of car 0002 gives way to the standard speed of 80 km/h, so both 85 and 95 are
    // over it. "Park" was stored after the window opened and is still the name printed.
    for (const char* text : {"Overspeed analysis", "O'Hare Lines", "2009-03-01 ~ 2009-03-09", "B-2", "Park", "80 km/h",
                             "2009-03-09 00:01 85 00:02 95"})
        EXPECT_TRUE(page.contains(text)) << text << " in " << page;
    EXPECT_EQ(text_of(*window, "tdbtext1"), "");

    preview("0001", "0011");
    page = previewed_page();
    EXPECT_TRUE(page.contains("90 km/h") && page.contains("Kim")) << page;
    // At a limit of 90 the 85 km/h at 00:01 are not over it, so 00:02 takes the first place and
    // D_F6, the time of a second one, stays NULL. The day of 5 March has no summary and gives no
    // row.
    EXPECT_THAT(printed("D_F1 || D_F2 || ' ' || D_F3 || ' ' || D_F4 || ' ' || quote(D_F6)"),
                ElementsAre("00010011 2009-03-01 00:02 NULL"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AnalysisWindow, FilesEachRowUnderItsDaysKeyWhateverItsSummarySays)
{
    add_day("00010011090301", "D_D3", pack_texts());
    add_day("00010011090301", "D_D2", {{"D_F2", "0800001E3C"}});
    // The summary now names car 0002, driver 0012 and 5 March, while its key still says 0001, 0011
    // and 1 March. Car, driver and date of the printed rows have to come from the key.
    database.execute("UPDATE D_D1 SET D_F2 = '0002', D_F3 = '0012', D_F4 = '090305'");
    for (const AnalysisKind kind : {RT_QUICK_BRAKE, RT_OVER_SPEED, RT_LONG_OVER, RT_SPEED_RATE}) {
        open_for(kind);
        preview("0001", "0011");
        EXPECT_FALSE(previewed_page().contains("2009-03-05")) << kind;
        EXPECT_THAT(printed("DISTINCT D_F1 || D_F2 || ' ' || D_F3"), ElementsAre("00010011 2009-03-01")) << kind;
    }
}

TEST_F(AnalysisWindow, AStandardSpeedThatCannotBeReadGivesNoReportOfACarWithoutALimit)
{
    add_day("00010011090301");
    add_day("00020011090301");
    // NULL, an empty text, letters and a number with a letter behind it cannot be read as a speed.
    // Car 0002 has no limit of its own and so depends on it. Spaces around a number do no harm, as
    // ' 85 ' shows at the end.
    for (const SqlValue& standard_speed : {SqlValue(std::nullopt), SqlValue(""), SqlValue("abc"), SqlValue(" 80x")}) {
        database.execute("UPDATE S_D10 SET D_F4 = ?", {standard_speed});
        // The window takes the standard speed from app.Obj_Config, so a change in S_D10 counts
        // only after the criteria are loaded again.
        app.Obj_Config.load_criteria(database);
        for (const char* output : {"Crystal Report", "Excel"}) {
            open_for(RT_OVER_SPEED);
            choose(*window, "Combo1", output);
            preview("0002", "0011");
            EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str())) << output;
            EXPECT_EQ(app.windows().active(), window);
            EXPECT_THAT(dialogs.opened_documents, IsEmpty());
        }
        open_for(RT_DAILY_REPORT);
        preview("0002", "0011");
        EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str()));
        EXPECT_EQ(app.windows().active(), window);

        // A car with a limit of its own has no need of the standard speed.
        open_for(RT_OVER_SPEED);
        // The output is chosen outright, so that this check does not depend on the Excel choice
        // made in the loop above.
        choose(*window, "Combo1", "Crystal Report");
        preview("0001", "0011");
        EXPECT_TRUE(previewed_page().contains("90 km/h"));
        EXPECT_THAT(messages(), IsEmpty());
    }

    database.execute("UPDATE S_D10 SET D_F4 = ' 85 '");
    app.Obj_Config.load_criteria(database);
    preview("0002", "0011");
    EXPECT_TRUE(previewed_page().contains("85 km/h"));
    // Over-speed means above the limit: 85 km/h at a limit of 85 is left out, and 95 at 00:02
    // comes first.
    EXPECT_THAT(printed("D_F4 || ' ' || D_F5"), ElementsAre("00:02 95"));
}

TEST_F(AnalysisWindow, AnOwnLimitThatIsNoLimitGivesNoReport)
{
    add_day("00010011090301");
    // The stored limit (nullptr for NULL), and the over-speed rows of the day, or nothing when the preview refuses the
    // car.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "00:01 85"}, {"", "00:01 85"}, {"0", "00:01 85"}, {"-5", "00:01 85"},
        {"90.5", "00:02 95"},  {"abc", nullptr}, {"1e2", nullptr},  {"40000", nullptr},
    };
    // NULL, an empty text, zero and a negative number fall back on the standard 80 km/h, so 85 at
    // 00:01 is the first over-speed. 90.5 counts as a limit and leaves just 95. A text, an
    // exponent and 40000 refuse the car, and no standard speed steps in for them.
    for (const auto& [limit, rows] : cases) {
        database.execute("UPDATE S_D1 SET D_F23 = ? WHERE D_F1 = '0001'", {limit ? SqlValue(limit) : std::nullopt});
        const std::string name = limit ? limit : "NULL";
        for (const AnalysisKind kind : {RT_OVER_SPEED, RT_DAILY_REPORT}) {
            open_for(kind);
            preview("0001", "0011");
            if (!rows) {
                EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str())) << name << ' ' << kind;
                EXPECT_EQ(app.windows().active(), window) << name << ' ' << kind;
                EXPECT_EQ(text_of(*window, "tdbtext1"), "0001");
            } else if (kind == RT_OVER_SPEED) {
                previewed_page();
                EXPECT_THAT(printed("D_F4 || ' ' || D_F5"), ElementsAre(rows)) << name;
                EXPECT_THAT(messages(), IsEmpty()) << name;
            } else { // the day has no distances to show
                EXPECT_THAT(messages(), ElementsAre(Text::NoData.str())) << name;
            }
        }
    }
}

TEST_F(AnalysisWindow, NumbersTheRowsOfEachDayFromZeroAsWholeNumbers)
{
    // Seven minutes at 95 km/h do not fit in one row. The two rows are numbered 0 and 6, and the
    // next day starts from 0 again.
    add_day("00010011090301", "D_D3", {{"D_F5", QString("5F").repeated(7)}});
    add_day("00010011090302", "D_D3", {{"D_F5", "5F"}});
    open_for(RT_OVER_SPEED);
    preview("0001", "0011");
    previewed_page();
    // typeof() tells a stored whole number from the text '0', which would look the same in the
    // result.
    EXPECT_THAT(printed("typeof(D_F0) || ' ' || D_F0 || ' ' || D_F3"),
                ElementsAre("integer 0 2009-03-01", "integer 6 2009-03-01", "integer 0 2009-03-02"));
}

TEST_F(AnalysisWindow, NeverShowsAnEarlierReport)
{
    add_day("00010011090301");
    // D_F5 holds an acceleration from 0x1E = 30 to 0x3C = 60 km/h at 08:00:00, so the day is not
    // empty; the analysis has no data because car 0001 records on a pack.
    add_day("00010011090301", "D_D2", {{"D_F5", "0800001E3C"}});
    open_for(RT_OVER_SPEED);
    preview("0001", "0011");
    previewed_page();

    click(*window, "Opt_Report_Type_9"); // which only a card car has
    preview("0001", "0011");
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
    // D_D5 is emptied even when no report follows, so the rows of the first preview cannot turn up
    // under another title.
    EXPECT_THAT(printed("D_F3"), IsEmpty());

    click(*window, "Opt_Report_Type_6");
    // When the rows cannot be stored, the request ends with a message and no preview opens on what
    // D_D5 held before.
    break_writes_to("D_D5");
    preview("0001", "0011");
    EXPECT_THAT(messages(), ElementsAre(Text::WrongCarAndDriver.str()));
    EXPECT_EQ(app.windows().active(), window);
}

TEST_F(AnalysisWindow, WorkbookPassesOverADayWithoutTheField)
{
    // Ten characters are one braking: "0830155028" is 08:30:15, 0x50 = 80 km/h before and 0x28 =
    // 40 after. The day of 2 March has text in D_F5 alone, the field of the accelerations, and so
    // gives no row here.
    add_day("00020011090301", "D_D2", {{"D_F2", QString("0830155028").repeated(4)}});
    add_day("00020011090302", "D_D2", {{"D_F5", "0800001E3C"}});
    add_day("00020011090303", "D_D2", {{"D_F2", "1200003C14"}});

    const XlsxSheet sheet = workbook_of(RT_QUICK_BRAKE, "0002");
    EXPECT_THAT(sheet.row(2), ElementsAre("Start Day", "2009-03-01", "", "End Day", "2009-03-09"));
    EXPECT_THAT(sheet.row(3), ElementsAre("Car Code", "0002", "", "Mgt No.", "B-2"));
    EXPECT_THAT(sheet.row(4), ElementsAre("Driver Code", "0011", "", "Driver", "Kim"));
    // A sheet row takes three brakings, in B to D, E to G and H to J, so J6 is the speed after the
    // third. The fourth goes to row 7 without repeating the date, and 3 March follows in row 8.
    EXPECT_EQ(sheet.value("J6"), "40");
    EXPECT_THAT(sheet.row(7), ElementsAre("", "08:30:15", "80", "40"));
    EXPECT_THAT(sheet.row(8), ElementsAre("2009-03-03", "12:00", "60", "20"));
    EXPECT_THAT(sheet.row_types(8), ElementsAre("date", "time", "number", "number"));
    EXPECT_EQ(sheet.last_row(), 8);
    EXPECT_EQ(sheet.active_cell(), "A3");
}

TEST_F(AnalysisWindow, ShowsASpeedWithoutAReadingAsAnEmptyCell)
{
    // FF in place of a speed is a minute without a reading: the first braking lacks the speed
    // before it and the acceleration the one after it.
    add_day("00020011090301", "D_D2",
            {{"D_F2", "083015FF28"
                      "0900003C14"},
             {"D_F5", "1000003CFF"}});

    open_for(RT_QUICK_BRAKE);
    preview("0002", "0011");
    screenshot(*app.windows().active(), "braking_analysis_without_a_reading");
    const QString page = previewed_page();
    EXPECT_TRUE(page.contains("2009-03-01 08:30:15 40 09:00:00 60 20")) << page;
    EXPECT_FALSE(page.contains("255")) << page;

    XlsxSheet sheet = workbook_of(RT_QUICK_BRAKE, "0002");
    // C6 has to stay empty and keep its place; if it were dropped, the 40 km/h after braking would
    // move into the column of the speeds before.
    EXPECT_THAT(sheet.row(6), ElementsAre("2009-03-01", "08:30:15", "", "40", "09:00", "60", "20"));
    EXPECT_EQ(sheet.type("C6"), "empty");

    sheet = workbook_of(RT_QUICK_ACCEL, "0002");
    EXPECT_THAT(sheet.row(6), ElementsAre("2009-03-01", "10:00", "60"));
    EXPECT_EQ(sheet.type("D6"), "empty");
    EXPECT_EQ(sheet.last_row(), 6);
}

TEST_F(AnalysisWindow, SumsTheSpeedBandsAlikeOnPageAndSheet)
{
    // The first band adds up to 1.5 + 0.5 = 2 km and the last to 3 + 5 = 8 km, 10 km in all, hence
    // 20 and 80 percent. At 2.5 km a litre that is 0.8 litres for the first band and 4 for the
    // whole.
    add_day("00010011090301", "D_D3", {{"D_F4", "001500" + QString(60, '0') + "003000"}});
    add_day("00010011090302", "D_D3", pack_texts());
    add_day("00010011090303", "D_D3", {{"D_F4", "000500" + QString(60, '0') + "005000"}});
    add_day("00020011090301", "D_D3", {{"D_F4", QString(72, '0')}});

    open_for(RT_SPEED_RATE);
    preview("0001", "0011");
    const QString page = previewed_page();
    const QString empty_bands = QString(" 0.0").repeated(10);
    EXPECT_TRUE(page.contains("Total 2.0" + empty_bands + " 8.0 10.0")) << page;
    EXPECT_TRUE(page.contains("(%) 20.0" + empty_bands + " 80.0")) << page;
    // A day without distance keeps its line: twelve bands and their sum, all 0.0.
    EXPECT_TRUE(page.contains("2009-03-02" + QString(" 0.0").repeated(13))) << page;

    const XlsxSheet sheet = workbook_of(RT_SPEED_RATE, "0001");
    QStringList values;
    // Row 6 holds the kilometres, row 7 the litres and row 8 the percentages; B to M are the bands
    // and N is their sum, which has no percentage.
    for (const char* cell : {"M5", "B6", "M6", "N6", "B7", "N7", "B8", "M8", "N8"})
        values << sheet.value(cell);
    EXPECT_THAT(values, ElementsAre("101More", "2", "8", "10", "0.8", "4", "20", "80", ""));
    EXPECT_EQ(sheet.active_cell(), "A3");
    EXPECT_EQ(workbook_of(RT_SPEED_RATE, "0002").value("B8"), "0");
}

TEST_F(AnalysisWindow, ADayWithEmptySpeedBandsGivesARowOfZeros)
{
    add_day("00010011090301", "D_D3", pack_texts());
    add_day("00010011090302", "D_D3", {{"D_F4", ""}, {"D_F5", "555F"}});
    add_day("00010011090303", "D_D7", {{"D_F2", QString(2880, '0')}}); // no speeds: no day of the analysis
    database.execute("UPDATE D_D1 SET D_F24 = 'pack' || D_F4, D_F25 = 'recorder'");
    add_day("00020011090301", "D_D3", {{"D_F4", ""}, {"D_F5", "555F"}});
    add_day("00020011090302", "D_D3", {{"D_F4", "003000"}});

    QStringList fields = {"D_F0", "D_F3"};
    // D_F4 to D_F15 are the twelve bands. D_F16 and D_F17 take the serial numbers from D_F24 and
    // D_F25 of the summary, which stay NULL for a card's day and show as '-'.
    for (int band = 4; band <= 17; ++band)
        fields << QString("coalesce(D_F%1, '-')").arg(band);
    const QString row_text = fields.join(" || ' ' || ");
    const QString zeros = QString(" 0").repeated(12);

    open_for(RT_SPEED_RATE);
    preview("0001", "0011");
    EXPECT_THAT(printed(row_text), ElementsAre("1 2009-03-01" + zeros + " pack090301 recorder",
                                               "1 2009-03-02" + zeros + " pack090302 recorder"));
    const QString page = previewed_page();
    EXPECT_TRUE(page.contains("Total" + QString(" 0.0").repeated(13))) << page;

    // The workbook of a period of such days is one of zeros.
    const XlsxSheet sheet = workbook_of(RT_SPEED_RATE, "0001");
    // Splitting at an empty separator gives one entry for each character, here thirteen times "0".
    // The row of percentages has no sum and is one entry shorter. With a distance of zero the
    // percentages are 0 too.
    const QStringList no_km = QString("0").repeated(13).split("", Qt::SkipEmptyParts);
    EXPECT_EQ(sheet.row(6).mid(1), no_km);
    EXPECT_EQ(sheet.row(7).mid(1), no_km);
    EXPECT_EQ(sheet.row(8).mid(1), no_km.mid(1));

    // A card's day has no serial numbers, and a car without a fuel mileage burns a litre every 3 km.
    const XlsxSheet card_sheet = workbook_of(RT_SPEED_RATE, "0002");
    // "003000" is a single group; the eleven that are missing count as zero. Its 3 km make 1 litre
    // and 100 percent of the distance.
    EXPECT_THAT(printed(row_text),
                ElementsAre("1 2009-03-01" + zeros + " - -", "1 2009-03-02 3" + zeros.mid(2) + " - -"));
    EXPECT_THAT(
        (QStringList{card_sheet.value("B6"), card_sheet.value("B7"), card_sheet.value("N7"), card_sheet.value("B8")}),
        ElementsAre("3", "1", "1", "100"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AnalysisWindow, ADayWhoseSpeedBandsAreNoNumbersHasNoRowAndTheOthersGoOn)
{
    const QString twelve = QString("001500").repeated(12);
    // Spaces before or after a number and a plus sign are accepted, and a negative distance gives
    // 0. A blank group, a letter or a space between digits fails the day. So does a thirteenth
    // group, though the twelve before it are good.
    const QStringList rows = add_band_days({
        {"  2500", "2009-03-01 2.5 0"},
        {"2500  ", "2009-03-02 2.5 0"},
        {"+01500", "2009-03-03 1.5 0"},
        {"-01000", "2009-03-04 0 0"},
        {"      ", nullptr},
        {"002B00", nullptr},
        {"00 500", nullptr},
        {twelve, "2009-03-08 1.5 1.5"},
        {twelve + "001500", nullptr},
    });

    LoggedWarnings log;
    open_for(RT_SPEED_RATE);
    preview("0001", "0011");
    EXPECT_EQ(printed("D_F3 || ' ' || D_F4 || ' ' || D_F15"), rows);
    // Four texts fail, one log entry each. The colon ends the name in the filter, so entries of
    // CAL_SPEED_DIST_USB do not match.
    EXPECT_EQ(log.take().filter("error 1067 in CAL_SPEED_DIST:").size(), 4);
    EXPECT_TRUE(previewed_page().contains("2009-03-08")) << "the report shows the days that were read";
    EXPECT_THAT(messages(), IsEmpty());

    // A card's day fails alike, and nothing stored is rewritten by reading it.
    database.execute("UPDATE D_D1 SET D_F2 = '0002', D_F1 = '0002' || substr(D_F1, 5)");
    database.execute("UPDATE D_D3 SET D_F1 = '0002' || substr(D_F1, 5)");
    open_for(RT_SPEED_RATE);
    preview("0002", "0011");
    EXPECT_EQ(printed("D_F3 || ' ' || D_F4 || ' ' || D_F15"), rows);
    EXPECT_EQ(log.take().filter("error 1067 in CAL_SPEED_DIST_USB:").size(), 4);
    // The sixth day in key order still has its unreadable text as it was stored.
    EXPECT_EQ(database.column("SELECT D_F4 FROM D_D3 ORDER BY D_F1").value(5), "002B00");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AnalysisWindow, ADayThatNeverRecordedItsLongOverSpeedsOrBandsHasNoRow)
{
    // Car 0001 recorded its 2nd day on a card, and car 0002 records every day so: a card writes neither text.
    const QString periods = "08301015" + QString(112, '0');
    const QString bands = "001500" + QString(60, '0') + "003000";
    for (const char* key : {"00010011090301", "00010011090303"})
        add_day(key, "D_D3", {{"D_F2", periods}, {"D_F4", bands}, {"D_F5", "555F"}});
    // add_day stores the speeds alone here, so the periods in D_F2 and the bands in D_F4 stay
    // NULL. An empty text would count as recorded and give a row.
    for (const char* key : {"00010011090302", "00020011090301", "00020011090302"})
        add_day(key);
    database.execute("UPDATE D_D1 SET D_F24 = 'pack', D_F25 = 'recorder' WHERE D_F2 = '0001'");

    const struct {
        AnalysisKind kind;
        const char* row;
        QStringList rows;
        const char* total;
    } cases[] = {
        {RT_LONG_OVER,
         "D_F3 || ' ' || D_F4 || ' ' || D_F5 || ' ' || D_F14",
         {"2009-03-01 08:30 10:15 pack", "2009-03-03 08:30 10:15 pack"},
         ""},
        {RT_SPEED_RATE,
         "D_F3 || ' ' || D_F4 || ' ' || D_F15 || ' ' || D_F16",
         {"2009-03-01 1.5 3 pack", "2009-03-03 1.5 3 pack"},
         "Total 3.0"},
    };
    LoggedWarnings log;
    for (const auto& c : cases) {
        open_for(c.kind);
        choose(*window, "Combo1", "Crystal Report");
        preview("0001", "0011");
        const QString page = previewed_page();
        EXPECT_EQ(printed(c.row), c.rows);
        EXPECT_TRUE(page.contains("2009-03-03") && !page.contains("2009-03-02") && page.contains(c.total)) << page;
        // The day left out is logged once with its key, and the report goes on with the days
        // around it.
        const QStringList failures = log.take().filter("error 1062 in Tmp_DB_Save:");
        EXPECT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.value(0).endsWith("00010011090302 is NULL")) << failures.value(0);

        // A period of such days alone has no report and no workbook.
        for (const char* output : {"Crystal Report", "Excel"}) {
            choose(*window, "Combo1", output);
            preview("0002", "0011");
            EXPECT_THAT(messages(), ElementsAre(Text::NoData.str())) << output;
            EXPECT_THAT(printed("D_F3"), IsEmpty());
            EXPECT_EQ(app.windows().active(), window);
            EXPECT_THAT(dialogs.opened_documents, IsEmpty());
            // Both days of car 0002 are logged again for each output, since each request goes
            // through them anew.
            EXPECT_EQ(log.take().filter("error 1062 in Tmp_DB_Save:").size(), 2);
        }
    }

    // The fuel that the workbook estimates is that of the recorded days alone, at 2.5 km a litre.
    const XlsxSheet sheet = workbook_of(RT_SPEED_RATE, "0001");
    QStringList values;
    for (const char* cell : {"B6", "M6", "N6", "B7", "N7", "B8", "M8"})
        values << sheet.value(cell);
    // Two recorded days of 1.5 and 3 km give 3 + 6 = 9 km, which is 3.6 litres, and a third of the
    // distance in the first band. 2 March adds nothing.
    EXPECT_THAT(values, ElementsAre("3", "6", "9", "1.2", "3.6", "33.3333333333333", "66.6666666666667"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AnalysisWindow, AStillMinuteOrOneWithoutAReadingIsNeverOverALimitBelowZero)
{
    database.execute("UPDATE S_D10 SET D_F4 = '-5'");
    app.Obj_Config.load_criteria(database);
    // 400 zeros are 200 still minutes and the 40 times FF reach to 04:00. 05 is then 5 km/h at
    // 04:01, the two spaces leave 04:02 without a reading, and 5F is 95 km/h at 04:03.
    add_day("00020011090301", "D_D3", {{"D_F5", QString(400, '0') + QString("FF").repeated(40) + "05  5F"}});
    add_day("00020011090302", "D_D3", {{"D_F5", QString("00").repeated(1440)}});
    add_day("00020011090303", "D_D3", {{"D_F5", ""}});

    open_for(RT_OVER_SPEED);
    preview("0002", "0011");
    // At a limit of -5 a speed of 0 would count as over it, yet 2 March gives just the one row of
    // a day without finds: number, empty time and speed 0.
    EXPECT_THAT(printed("D_F3 || ' ' || quote(D_F4) || ' ' || D_F5 || ' ' || coalesce(D_F6 || ' ' || D_F7, '-') || "
                        "' ' || coalesce(D_F8, '-')"),
                ElementsAre("2009-03-01 '04:01' 5 04:03 95 -", "2009-03-02 '' 0 - -", "2009-03-03 '' 0 - -"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AnalysisWindow, ABandGroupWithAPointIsReadInWholeMetres)
{
    // Fractions of a metre are not kept: 1500.5 gives 1.5 km and 2.5 gives 0.002. The last group
    // of the second text has five characters, as the text ends there, and is still read. An
    // exponent or a comma fails the day.
    const QStringList rows = add_band_days({
        {"2500.0", "2009-03-01 2.5 0"},
        {"1500.5" + QString("000000").repeated(10) + "  2.5", "2009-03-02 1.5 0.002"},
        {" -1.5 ", "2009-03-03 0 0"},
        {"1e3   ", nullptr},
        {"1,500 ", nullptr},
    });

    LoggedWarnings log;
    open_for(RT_SPEED_RATE);
    preview("0001", "0011");
    EXPECT_EQ(printed("D_F3 || ' ' || D_F4 || ' ' || D_F15"), rows);
    EXPECT_EQ(log.take().filter("error 1067 in CAL_SPEED_DIST:").size(), 2);
}

TEST_F(AnalysisWindow, ADayWithoutASpeedTextOrSlotsGivesItsOneRow)
{
    // A speed text that is NULL gives the same single row as an empty one, unlike the periods and
    // bands, where NULL leaves the day out.
    add_day("00010011090301", "D_D3", {{"D_F5", std::nullopt}, {"D_F2", QString(120, '0')}});
    add_day("00010011090302", "D_D3", {{"D_F5", ""}, {"D_F2", ""}});

    open_for(RT_OVER_SPEED);
    preview("0001", "0011");
    EXPECT_THAT(printed("D_F0 || ' ' || D_F3 || ' ' || quote(D_F4) || ' ' || D_F5"),
                ElementsAre("0 2009-03-01 '' 0", "0 2009-03-02 '' 0"));

    open_for(RT_LONG_OVER);
    preview("0001", "0011");
    EXPECT_THAT(printed("D_F0 || ' ' || D_F3 || ' ' || quote(D_F4) || ' ' || quote(D_F5)"),
                ElementsAre("0 2009-03-01 '' ''", "0 2009-03-02 '' ''"));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(AnalysisWindow, EveryAnalysisOfTheSampleFleetHasBothOutputs)
{
    add_sample_fleet();
    for (const AnalysisKind kind : {RT_QUICK_BRAKE, RT_OVER_SPEED, RT_LONG_OVER, RT_SPEED_RATE, RT_QUICK_ACCEL}) {
        // The accelerations need a car that records on a card, hence 0105. The drivers follow the
        // cars: 0105 goes with 0505 and 0101 with 0501.
        const QString car = kind == RT_QUICK_ACCEL ? "0105" : "0101";
        open_for(kind);
        // open_for has set the begin date to 1 March 2009; moving the end date alone stretches the
        // period over the fleet's days in 2024.
        type(*window, "TDBDate1_1", "03102024");
        // The workbook comes first because the preview has to be in front when previewed_page is
        // called after the loop.
        for (const char* output : {"Excel", "Crystal Report"}) {
            choose(*window, "Combo1", output);
            preview(car, "05" + car.right(2));
        }
        const QString page = previewed_page();
        EXPECT_TRUE(page.contains("2024-03-0")) << page;
    }
    EXPECT_EQ(dialogs.opened_documents.size(), 5);
    EXPECT_THAT(messages(), IsEmpty());
}

} // namespace
} // namespace fenro
