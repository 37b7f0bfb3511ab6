/*
 * Drives the entry windows for days, non-driving periods and plans through their boxes and
 * buttons, and compares the messages, the list and the stored rows with what is expected.
 * Command1_1 serves as both Edit and Save, and Command1_2 as both Delete and Cancel, so what a
 * press does depends on the presses before it. A test therefore has to save or cancel an entry
 * before it can delete.
 */
#include "common/digit_texts.h"
#include "register_test.h"
#include "registers/frm_data_baecha.h"
#include "registers/frm_data_day.h"
#include "registers/frm_data_nondrive.h"
#include "texts/registers.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* car_box = "TDBCombo1";
constexpr const char* driver_box = "TDBCombo2";

// The codes go in before a window opens, because the tests pick cars, drivers and reasons by them.
// The reason 01 is put in S_D9E, the table that belongs to English.
struct EntryWindows : RegisterTest {
    EntryWindows()
    {
        database.execute_script("INSERT INTO S_D1 (D_F1) VALUES ('0001'), ('0002');"
                                "INSERT INTO S_D2 (D_F1) VALUES ('1001'), ('1002');"
                                "INSERT INTO S_D9E VALUES ('01', 'Repair')");
    }
};

TEST_F(EntryWindows, ADayIsTypedInKilometresAndStoredInTenths)
{
    start<frmData_Day>();
    press(new_button);
    EXPECT_FALSE(enabled(exit_button));
    // Dates are typed as month, day and year: 03062025 is 6 March 2025, stored as 250306 and shown
    // as 03/06/2025.
    enter({{"TDBDate1", "03062025"},
           {"TDBTime1", "0905"},
           {"TDBDate2", "03072025"},
           {"TDBTime2", ""},
           {car_box, "0002"},
           {driver_box, "1001"},
           {"TDBNumber1", "4100.3"}});
    EXPECT_EQ(press(save_button), said(Text::Saved));
    // The key joins car 0002, driver 1001 and start date 250306. The distance 4100.3 is stored
    // times ten as 41003, and the end time left empty becomes NULL.
    EXPECT_THAT(stored("SELECT D_F1, D_F2, D_F3, D_F4, D_F5, D_F6, D_F7, D_F8, D_F9 FROM D_D1"),
                ElementsAre("00021001250306|0002|1001|250306|0905|250307|null|41003|null"));

    // The list goes by the start date: 7 March, on which this day ends, lists nothing.
    enter({{"TDBDate_Dri", "03072025"}});
    EXPECT_EQ(list().row_count(), 0);
    enter({{"TDBDate_Dri", "03062025"}});
    EXPECT_THAT(list().row_texts(0), ElementsAre("0002", "1001", "09:05", "", "4100.3"));
    EXPECT_EQ(shown("TDBDate1"), "03/06/2025");
    EXPECT_EQ(shown("TDBNumber1"), "4100.3");
    EXPECT_FALSE(enabled(save_button) || enabled(cancel_button));
}

// The boxes show a day's times as the list does; a time that is no time leaves its box empty.
TEST_F(EntryWindows, ADayWithoutTimesShowsTheWholeDayInTheBoxes)
{
    // The listed texts below join start and end with a space, so " " alone means that both are
    // empty. NULL, '' and a blank stand for the whole day in the boxes. Short times are filled up
    // from the left: 830 reads as 08:30 and 8 as 00:08. 0860 has no such minute, so its box stays
    // empty instead of showing 00:00:00.
    database.execute("INSERT INTO D_D1 (D_F1, D_F4, D_F5, D_F6, D_F7, D_F8) VALUES "
                     "('00011001250306', '250306', NULL, '250306', NULL, '100'), "
                     "('00021001250306', '250306', '0905', '250307', '', '100'), "
                     "('00031001250306', '250306', ' ', '250307', '1830', '100'), "
                     "('00041001250306', '250306', '830', '250306', ' 830', '100'), "
                     "('00051001250306', '250306', '8', '250306', '000', '100'), "
                     "('00061001250306', '250306', '0860', '250306', '2400', '100')");
    start<frmData_Day>();
    enter({{"TDBDate_Dri", "03062025"}});
    const struct {
        const char* key;
        const char* listed;
        const char* start;
        const char* end;
    } days[] = {
        {"00011001250306", " ", "00:00:00", "23:59:59"},
        {"00021001250306", "09:05 ", "09:05:00", "23:59:59"},
        {"00031001250306", " 18:30", "00:00:00", "18:30:00"},
        {"00041001250306", "08:30 08:30", "08:30:00", "08:30:00"},
        {"00051001250306", "00:08 00:00", "00:08:00", "00:00:00"},
        {"00061001250306", " 24:00", "", "24:00:00"},
    };
    for (const auto& day : days) {
        // Looked up by key, so the test does not depend on the order of the list.
        const int row = list().find_key(day.key);
        EXPECT_EQ(list().text(row, 2) + ' ' + list().text(row, 3), day.listed) << day.key;
        list().set_current_row(row);
        EXPECT_EQ(shown("TDBTime1") + ' ' + shown("TDBTime2"), QString(day.start) + ' ' + day.end) << day.key;
    }

    // The end of a day is typed as 24:00.
    press(new_button);
    enter({{"TDBTime2", "2400"}, {car_box, "0002"}, {driver_box, "1002"}, {"TDBNumber1", "1"}});
    EXPECT_EQ(press(save_button), said(Text::Saved));
    // The rows inserted above have no D_F2, so this finds only the saved day. Driver 1002 keeps
    // its key apart from the stored 00021001250306.
    EXPECT_THAT(stored("SELECT D_F7 FROM D_D1 WHERE D_F2 = '0002'"), ElementsAre("2400"));
}

TEST_F(EntryWindows, AnIncompleteDayOrOneThatIsStoredAlreadyIsRefused)
{
    // Holds the key that the last step below arrives at. Its distance 000123 would change if a
    // refused save wrote anything.
    database.execute("INSERT INTO D_D1 (D_F1, D_F4, D_F8) VALUES ('00011001250306', '250306', '000123')");
    start<frmData_Day>();
    press(new_button);
    // The entries add up from step to step, and each save reports the first thing that is wrong. A
    // distance of 0 counts as no input. With the driver still missing, an empty or invalid date is
    // reported before the driver, so the checks run distance, car, date, driver and then duplicate
    // key.
    const struct {
        const char* box;
        const char* text;
        TextId message;
    } steps[] = {
        {"TDBNumber1", "0", Text::NoInputValue},
        {"TDBNumber1", "12", Text::ChooseCar},
        {car_box, "0001", Text::ChooseDriver},
        {"TDBDate1", "", Text::NoInputValue},
        {"TDBDate1", "03061925", Text::InvalidDateOrTime},
        {"TDBDate1", "03062025", Text::ChooseDriver},
        {driver_box, "1001", Text::DuplicatedCode}, // although another date is listed
    };
    for (const auto& step : steps) {
        enter({{step.box, step.text}});
        EXPECT_EQ(press(save_button), said(step.message)) << step.box << ' ' << step.text;
    }
    EXPECT_THAT(stored("SELECT D_F8 FROM D_D1"), ElementsAre("000123"));
}

TEST_F(EntryWindows, APeriodKeepsItsKeyThroughAnEditAndIsDeletedByIt)
{
    start<frmData_NonDrive>();
    const QString query = "SELECT * FROM S_D11";
    const auto add = [&] {
        press(new_button);
        enter({{"TDBDate2", "03062025"},
               {car_box, "0001"},
               {driver_box, "1002"},
               {"TDBTime1", "0905"},
               {"TDBCombo3", "01"},
               {"TDBTxt_Car", "flat tire"}});
        return press(save_button);
    };
    EXPECT_EQ(add(), said(Text::Saved));
    // The key is car 0001, driver 1002, date 250306 and start 0905. It takes the date with six
    // digits, while the date field beside it has eight.
    EXPECT_THAT(stored(query), ElementsAre("000110022503060905|20250306|0001|1002|0905|01|null|flat tire"));

    press(edit_button);
    EXPECT_EQ(focused(), car_box);
    // A missing end time stays empty here; the window for days would show 23:59:59.
    EXPECT_EQ(shown("TDBTime2"), "");
    enter({{car_box, "0002"}});
    press(save_button);
    EXPECT_THAT(stored(query), ElementsAre("000110022503060905|20250306|0002|1002|0905|01|null|flat tire"));

    enter({{"TDBDate1", "01012025"}});
    // The edited row now names car 0002 but still holds the key built from 0001, so the same
    // entries meet it again. That another date is listed makes no difference.
    EXPECT_EQ(add(), said(Text::DuplicatedCode));
    // Ends the entry, after which the same button deletes again.
    press(cancel_button);

    // The entries now name car 0002, under whose key nothing is stored.
    enter({{"TDBDate1", "03062025"}});
    EXPECT_EQ(press(delete_button), said(Text::NoRowHasTheEnteredKey));
    EXPECT_EQ(stored(query).size(), 1);
    enter({{car_box, "0001"}});
    // Answers the question that comes before the deletion. The refused attempt above brought no
    // question.
    dialogs.confirmations = {true};
    EXPECT_EQ(press(delete_button), said(Text::ConfirmDelete, Text::Deleted));
    EXPECT_THAT(stored(query), IsEmpty());
}

TEST_F(EntryWindows, DeleteTakesThePeriodThatTheEntriesNameNotTheHighlightedOne)
{
    database.execute("INSERT INTO S_D11 (D_F1, D_F2, D_F3, D_F4, D_F5) VALUES "
                     "('000110012503060905', '20250306', '0001', '1001', '0905'), "
                     "('000210012503060905', '20250306', '0002', '1001', '0905')");
    start<frmData_NonDrive>();
    enter({{"TDBDate1", "03062025"}});
    list().set_current_row(1);
    EXPECT_EQ(shown(car_box), "0002");
    // Changes only the box: the highlighted row is still car 0002, but the key is built from the
    // entries and so finds the period of 0001.
    enter({{car_box, "0001"}});
    dialogs.confirmations = {true};
    EXPECT_EQ(press(delete_button), said(Text::ConfirmDelete, Text::Deleted));
    EXPECT_THAT(stored("SELECT D_F1 FROM S_D11"), ElementsAre("000210012503060905"));
    // The list has been renewed, so the remaining period is now in row 0; fields 1 and 2 are its
    // car and driver.
    EXPECT_THAT(list().row_texts(0).mid(1, 2), ElementsAre("0002", "1001"));
}

TEST_F(EntryWindows, ButtonsFollowTheStateWhenAnotherDateIsListed)
{
    database.execute("INSERT INTO S_D11 (D_F1, D_F2, D_F8) VALUES ('key', '20250306', 'stored')");
    start<frmData_NonDrive>();
    const struct {
        const char* opener;
        bool saves;
    } cases[] = {{new_button, true}, {edit_button, false}};
    // A new entry does not depend on the list and can still be saved after the date changes. An
    // edit loses its row when 7 March lists nothing, so Save goes off, though the typed text
    // stays. Each pass lists 6 March again because the one before ended on the empty date.
    for (const auto& c : cases) {
        enter({{"TDBDate1", "03062025"}});
        press(c.opener);
        enter({{"TDBTxt_Car", "typed"}, {"TDBDate1", "03072025"}});
        EXPECT_EQ(enabled(save_button), c.saves);
        EXPECT_EQ(shown("TDBTxt_Car"), "typed");
        press(cancel_button);
        EXPECT_FALSE(enabled(edit_button) || enabled(delete_button));
    }
}

TEST_F(EntryWindows, ACarHasOnePlanADateAndAnEditKeepsThePlansKey)
{
    start<frmData_Baecha>();
    const auto add = [&](const QString& car) {
        press(new_button);
        enter({{"TDBDate2_0", "03062025"}, {car_box, car}, {"TDBTxt_Car_3", "A7"}, {"Combo1", Text::NotExecuted}});
        return press(save_button);
    };
    // Typed once before New, which leaves them in place, so both plans are stored with 0905 and
    // 1830.
    enter({{"TDBTime1_0", "0905"}, {"TDBTime1_1", "1830"}});
    EXPECT_EQ(add("0001"), said(Text::Saved));
    EXPECT_EQ(add("0001"), said(Text::DuplicatedCode));
    press(cancel_button);
    EXPECT_EQ(add("0002"), said(Text::Saved));

    press(edit_button);
    enter({{car_box, "0001"}});
    press(save_button);
    // A plan's key is car and date, as in 0001 + 20250306. The edit acted on the plan saved last
    // and changed its car to 0001, while the key 000220250306 stayed.
    EXPECT_THAT(stored("SELECT * FROM S_D12"), ElementsAre("000120250306|20250306|0001|0905|1830|A7|1|",
                                                           "000220250306|20250306|0001|0905|1830|A7|1|"));
}

TEST_F(EntryWindows, DeleteTakesTheFirstListedPlanOfTheChosenCar)
{
    // The first plan's car was edited, so its key names another car.
    const QString today = ymd8(QDate::currentDate());
    for (const auto& [key_car, car] : {std::pair("0001", "0002"), {"0002", "0002"}, {"0003", "0003"}})
        database.execute("INSERT INTO S_D12 (D_F1, D_F2, D_F3) VALUES (?, ?, ?)", {key_car + today, today, car});
    const QString query = "SELECT D_F1 FROM S_D12 ORDER BY D_F1";
    start<frmData_Baecha>();

    // The opening copies no plan into the boxes, so nothing names one yet.
    EXPECT_EQ(shown(car_box), "");
    // Without a car in the box the deletion fails before any question is asked.
    EXPECT_EQ(press(delete_button), said(Text::DeleteFailed));
    click_cell(list(), 0, 0);
    EXPECT_EQ(shown(car_box), "0002");

    list().set_current_row(1);
    // Neither the highlighted row nor this date decides what is deleted. Row 1 has the key of
    // 0002, yet the plan with the key of 0001 goes, as it is the first in the list whose car is
    // 0002.
    enter({{"TDBDate2_0", "01012020"}});
    dialogs.confirmations = {true};
    EXPECT_EQ(press(delete_button), said(Text::ConfirmDelete, Text::Deleted));
    EXPECT_THAT(stored(query), ElementsAre("0002" + today, "0003" + today));

    enter({{car_box, "0001"}});
    // The key of 0001 belonged to a plan for car 0002, so no listed plan has car 0001 and nothing
    // more is deleted.
    EXPECT_EQ(press(delete_button), said(Text::NoRowHasTheEnteredKey));
    EXPECT_EQ(stored(query).size(), 2);
}

} // namespace
} // namespace fenro
