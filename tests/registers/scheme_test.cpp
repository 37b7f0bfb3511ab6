/*
 * Works register windows through their own controls, then compares the stored rows, the messages,
 * the focus and the list with what the user should get. Starting rows go into the database before
 * a window opens. An entry begins with the new or edit button and ends with save or cancel, and
 * answers to confirmations are queued before the press that asks for them. One test runs the same
 * edit through six windows, while the others use the car window and table S_D1.
 */
#include "common/digit_texts.h"
#include "register_test.h"
#include "registers/frm_data_baecha.h"
#include "registers/frm_data_nondrive.h"
#include "registers/frm_register_car.h"
#include "registers/frm_register_driver.h"
#include "registers/frm_register_nondrive.h"
#include "registers/frm_registername.h"
#include "texts/registers.h"
#include "tripdb/fleet.h"

#include <QApplication>
#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* code_box = "TDBTxt_Car_0";
constexpr const char* number_box = "TDBTxt_Car_1";

struct CarRegister : RegisterTest {
    void start_with_two_cars()
    {
        database.execute("INSERT INTO S_D1 (D_F1, D_F2) VALUES ('0002', 'B'), ('0001', 'A')");
        start<frmRegister_Car>();
    }

    QStringList cars() { return stored("SELECT D_F1, D_F2 FROM S_D1 ORDER BY D_F1"); }
};

/// Sends keys to whatever has the focus; "\n" is Enter and "\t" is Tab.
void keys(const QString& text)
{
    for (const QChar letter : text) {
        if (letter == '\n' || letter == '\t')
            QTest::keyClick(QApplication::focusWidget(), letter == '\n' ? Qt::Key_Return : Qt::Key_Tab);
        else
            QTest::keyClick(QApplication::focusWidget(), letter.toLatin1());
    }
}

TEST_F(CarRegister, IsWorkedFromTheKeyboardAlone)
{
    start_with_two_cars();
    const auto tab_to = [&](const QString& name) {
        // The limit of 20 Tabs makes an unreachable control fail the check below instead of
        // looping for ever. That ASSERT leaves only the lambda, not the test.
        for (int presses = 0; presses < 20 && focused() != name; ++presses)
            keys("\t");
        ASSERT_EQ(focused(), name);
    };

    tab_to(new_button);
    // The first Enter presses the focused button, later ones move from box to box, and the last
    // one saves. Of the code 00037 only 0003 is stored, and the 7 does not spill into the next
    // box, which gets C-3. The date is typed month first: 03062025 becomes 20250306.
    keys("\n00037\nC-3\nPLATE\t7.5\n03062025\nBus\n101\n90\n\n");
    EXPECT_THAT(stored("SELECT D_F1, D_F2, D_F3, D_F10, D_F4, D_F6, D_F22, D_F23 FROM S_D1 WHERE D_F1 > '0002'"),
                ElementsAre("0003|C-3|PLATE|7.5|20250306|Bus|101|90"));

    tab_to("TDBGrid1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    tab_to(edit_button);
    keys("\nchanged");
    tab_to(save_button);
    keys("\n");
    EXPECT_THAT(cars(), ElementsAre("0001|A", "0002|changed", "0003|C-3"));

    dialogs.confirmations = {true};
    keys("\t\n");
    EXPECT_THAT(cars(), ElementsAre("0001|A", "0003|C-3"));
    EXPECT_EQ(messages(), said(Text::Saved, Text::Saved, Text::ConfirmDelete, Text::Deleted));

    keys("\t\n");
    EXPECT_EQ(app.windows().find<frmRegister_Car>(), nullptr);
}

TEST_F(CarRegister, ButtonsAndKeyBoxFollowTheStateAndTheRows)
{
    start<frmRegister_Car>();
    // Joins the captions of the enabled buttons with the background colour of the key box. The
    // captions are read afresh each time, because they change to Save and Cancel during an entry.
    const auto face = [&] {
        QStringList usable;
        for (const char* button : {new_button, edit_button, delete_button, exit_button})
            if (enabled(button))
                usable << shown(button);
        return usable.join(' ') + ' ' + control(*window, code_box).palette().color(QPalette::Base).name();
    };
    EXPECT_EQ(face(), "Register Exit #ffffc0");

    press(new_button);
    EXPECT_EQ(face(), "Save Cancel Exit #ffffc0");
    // The apostrophe must reach the row unchanged. None of 3.0, 80 and today's date is typed here,
    // so the window itself supplies them for a new row.
    enter({{code_box, "o'k"}, {"TDBNum_Car_3", "0"}});
    press(save_button);
    EXPECT_EQ(face(), "Register Edit Delete Exit #ffffc0");
    EXPECT_THAT(stored("SELECT D_F1, D_F10, D_F23, D_F4 FROM S_D1"),
                ElementsAre("o'k|3.0|80|" + ymd8(QDate::currentDate())));

    press(edit_button);
    EXPECT_EQ(face(), "Save Cancel Exit #ffc0c0");
    EXPECT_FALSE(enabled(code_box));
    press(cancel_button);

    dialogs.confirmations = {true};
    press(delete_button);
    EXPECT_EQ(face(), "Register Exit #ffffc0");
    EXPECT_EQ(shown(code_box), "");
}

TEST_F(CarRegister, RefusesWhatCannotBeSavedAndStaysInTheEntry)
{
    start_with_two_cars();
    press(new_button);
    const struct {
        const char* box;
        const char* text;
        TextId message;
    } cases[] = {{code_box, "", Text::EnterCode},
                 {code_box, "0002", Text::DuplicatedCode},
                 {"TDBDate1", "02302025", Text::InvalidDateOrTime}};
    for (const auto& c : cases) {
        // The good code 0009 goes in first. The two code cases then overwrite it, while the date
        // case keeps it, so that 30 February is the only thing wrong.
        enter({{code_box, "0009"}, {c.box, c.text}});
        EXPECT_EQ(press(save_button), said(c.message));
        EXPECT_EQ(focused(), c.box);
    }

    // A real date replaces the bad one, which leaves the failing write as the only obstacle. The
    // caption Save then shows that the entry is still open.
    enter({{"TDBDate1", "02282025"}});
    break_writes_to("S_D1");
    EXPECT_EQ(press(save_button), said(Text::SaveFailed));
    EXPECT_EQ(shown(save_button), "Save");
    EXPECT_EQ(list().row_count(), 2);
    EXPECT_THAT(cars(), ElementsAre("0001|A", "0002|B"));
}

TEST_F(CarRegister, AnEditWritesOnlyWhatWasTouched)
{
    database.execute("INSERT INTO S_D1 (D_F1, D_F4, D_F10, D_F24) VALUES ('0001', '', '2.86', '500')");
    start<frmRegister_Car>();
    const QString query = "SELECT D_F1, D_F2, D_F3, D_F4, D_F10, D_F23, D_F24 FROM S_D1";

    // The locked key box names the row that is overwritten; the other boxes keep what was typed.
    enter({{code_box, "0007"}, {"Text1", "typed while browsing"}});
    press(edit_button);
    EXPECT_EQ(shown(code_box), "0001");
    EXPECT_EQ(shown("Text1"), "typed while browsing");
    EXPECT_EQ(shown("TDBNum_Car_2"), "0");
    enter({{number_box, "M"}});
    EXPECT_EQ(press(save_button), said(Text::Saved));
    // D_F23 stays null although its box showed 0, and the empty D_F4 does not take today's date as
    // a new row would. Untouched 2.86 and 500 survive as stored.
    EXPECT_THAT(stored(query), ElementsAre("0001|M|typed while browsing||2.86|null|500"));
    EXPECT_EQ(list().text(0, 1), "M");

    press(edit_button);
    // Typing 0 over a shown 0 counts as touching the box, so the null in D_F23 becomes 0.
    enter({{"TDBNum_Car_2", "0"}});
    press(save_button);
    EXPECT_THAT(stored(query), ElementsAre("0001|M|typed while browsing||2.86|0|500"));

    press(edit_button);
    // With the row gone behind the window's back, the save finds nothing to overwrite and must
    // report a failure.
    database.execute("DELETE FROM S_D1");
    EXPECT_EQ(press(save_button), said(Text::SaveFailed));
}

TEST_F(CarRegister, EveryWindowKeepsABoxTypedWhileBrowsingThroughEditAndSavesIt)
{
    const QString today = ymd8(QDate::currentDate());
    database.execute_script("INSERT INTO S_D1 (D_F1, D_F2) VALUES ('0001', 'stored');"
                            "INSERT INTO S_D2 (D_F1, D_F3) VALUES ('1001', 'stored');"
                            "INSERT INTO S_DR (D_F1, D_F2) VALUES ('1', 'stored')");
    database.insert(non_operation_table(), {{"D_F1", "01"}, {"D_F2", "stored"}});
    // This row and the next carry today's date, because the loop picks no date before it clicks
    // row 0.
    database.insert(
        "S_D11",
        {{"D_F1", "k"}, {"D_F2", today}, {"D_F3", "0001"}, {"D_F4", "1001"}, {"D_F5", "0905"}, {"D_F8", "stored"}});
    database.insert("S_D12", {{"D_F1", "k"}, {"D_F2", today}, {"D_F3", "0001"}, {"D_F6", "stored"}});

    const struct {
        void (CarRegister::*start)();
        QString table;
        const char* box;
        int field;
    } windows[] = {
        {&CarRegister::start<frmRegister_Car>, "S_D1", number_box, 2},
        {&CarRegister::start<frmRegister_Driver>, "S_D2", "TDBTxt_Car_2", 3},
        {&CarRegister::start<frmRegister_NonDrive>, non_operation_table(), "TDBTxt_Car_1", 2},
        {&CarRegister::start<frm_registername>, "S_DR", "TDBTxt_Car_1", 2},
        {&CarRegister::start<frmData_NonDrive>, "S_D11", "TDBTxt_Car", 8},
        {&CarRegister::start<frmData_Baecha>, "S_D12", "TDBTxt_Car_3", 6},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.table.toStdString());
        (this->*w.start)();
        click_cell(list(), 0, 0);
        ASSERT_EQ(shown(w.box), "stored");
        enter({{w.box, "typed"}});
        press(edit_button);
        EXPECT_EQ(shown(w.box), "typed");
        EXPECT_EQ(press(save_button), said(Text::Saved));
        EXPECT_THAT(stored(QString("SELECT D_F%1 FROM %2").arg(w.field).arg(w.table)), ElementsAre("typed"));
    }
}

TEST_F(CarRegister, ClickedRowsLeaveANewRecordAloneAndCancelReturnsToTheKeptRow)
{
    start_with_two_cars();
    press(new_button);
    enter({{number_box, "typed"}});
    // The click must not load B over the typed text, and cancelling returns to row 0, not to the
    // clicked row 1.
    click_cell(list(), 1, 0);
    EXPECT_EQ(shown(number_box), "typed");
    EXPECT_THAT(press(cancel_button), IsEmpty());
    EXPECT_EQ(list().current_row(), 0);
    EXPECT_EQ(shown(number_box), "A");

    press(edit_button);
    // During an edit a click does switch records: the text goes to 0002, and 0001 keeps its A.
    click_cell(list(), 1, 0);
    enter({{number_box, "second"}});
    press(save_button);
    EXPECT_THAT(cars(), ElementsAre("0001|A", "0002|second"));
}

TEST_F(CarRegister, SaysDeletedOnlyWhenARowWasDeleted)
{
    start_with_two_cars();
    // Five deletions follow but four answers are enough, because an empty code fails without a
    // question.
    dialogs.confirmations = {false, true, true, true};
    EXPECT_EQ(press(delete_button), said(Text::ConfirmDelete, Text::DeleteFailed));
    enter({{code_box, ""}});
    EXPECT_EQ(press(delete_button), said(Text::DeleteFailed));
    // As a LIKE pattern, % would match every key. Compared as plain text it finds no row.
    enter({{code_box, "%"}});
    EXPECT_EQ(press(delete_button), said(Text::ConfirmDelete, Text::DeleteFailed));
    enter({{code_box, "0002"}});
    EXPECT_EQ(press(delete_button), said(Text::ConfirmDelete, Text::Deleted));
    EXPECT_EQ(shown(code_box), "0001");

    break_writes_to("S_D1");
    EXPECT_EQ(press(delete_button), said(Text::ConfirmDelete, Text::DeleteFailed));
    EXPECT_THAT(cars(), ElementsAre("0001|A"));
    EXPECT_EQ(list().row_count(), 1);
}

} // namespace
} // namespace fenro
