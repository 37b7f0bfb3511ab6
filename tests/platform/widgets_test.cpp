/*
 * Tests the program's own widgets together in one real window, with simulated keys and mouse
 * clicks. The fixture lays them out, fills the combo and the grid, and waits until the window is
 * active, because keyboard focus depends on it. The tests then compare what a widget shows, what
 * it returns as its value, and which signals it sends. A recurring rule is that signals report
 * what the user does, not what the program sets.
 */
#include "platform/widgets/column_combo.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/progress.h"
#include "platform/widgets/text_grid.h"
#include "platform/widgets/theme.h"
#include "support/controls.h"
#include "support/testing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    Widgets()
    {
        window.setLayout(column({form({{"Name", name}, {"Date", row({date, time})}, {"Litres", litres}, {"Car", car}}),
                                 {grid, 1},
                                 row({bar, stretch, save})}));
        order_tabs(&window);
        // The third text has no column; it travels with the row without being shown.
        car->set_rows({{"1001", "Kim"}, {"1002", "Lee", "unseen"}});
        // The second list holds the keys of the rows. The row "c" is short, and its missing cells
        // read as empty.
        grid->set_rows({{"a", "1"}, {"b", "2"}, {"c"}}, {"A", "B", "C"});
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // The layout makes the widgets below children of the window, which deletes them; the fixture
    // must not.
    QWidget window;
    PictureButton* save = new PictureButton("save", Icon::Save, "Save");
    TextGrid* grid = new TextGrid("grid", {"Code", "Count", "Status"});
    ColumnCombo* car = new ColumnCombo("car", {"Code", "Driver"});
    TimeBox* time = new TimeBox("time");
    DateBox* date = new DateBox("date");
    TextBox* name = new TextBox("name", 4);
    NumberBox* litres = new NumberBox("litres", 3, 1);
    ProgressBar* bar = new ProgressBar("bar");
};

TEST(Icons, EveryOneHasAPicture)
{
    // The loop ends at Calendar, so an icon added behind it would not be covered.
    for (int number = 0; number <= static_cast<int>(Icon::Calendar); ++number)
        EXPECT_FALSE(icon(static_cast<Icon>(number)).pixmap(32).isNull()) << number;
}

TEST_F(Widgets, KeyboardFollowsTheLayoutAndPressesButtons)
{
    // Return and Enter lead from the name to the date and on to the time; Tab goes the rest of the
    // way.
    enter_moves_on(name, date);
    QStringList visited;
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}) {
        QTest::keyClick(window.focusWidget(), key);
        visited << window.focusWidget()->objectName();
    }
    EXPECT_THAT(visited, ElementsAre("date", "time", "litres", "car", "grid", "save"));
    // Arriving by Tab selects the first row, so the keyboard has a place to start from.
    EXPECT_THAT(grid->selectionModel()->selectedRows(), ElementsAre(grid->model()->index(0, 0)));

    const QSignalSpy clicks(save, &QPushButton::clicked);
    QTest::keyClick(save, Qt::Key_Return);
    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(Widgets, BoxesTakeOnlyWhatFits)
{
    // The limit of 4 counts letters, not bytes.
    type(window, "name", "서울버스회사");
    EXPECT_EQ(name->text(), "서울버스");

    // German writes a decimal comma, yet the box has to go on using the point.
    QLocale::setDefault(QLocale::German);
    // With three digits before the point and one after it, the x, the 4 and the 6 are refused,
    // which leaves 123.5.
    type(window, "litres", "1x234.56");
    EXPECT_EQ(litres->value(), 123.5);
    litres->set_value(7);
    EXPECT_EQ(litres->text(), "7.0");
    type(window, "litres", "");
    EXPECT_EQ(litres->value(), std::nullopt);
}

TEST_F(Widgets, DatesAndTimesAreTypedAsDigitsAndReadAsEmptyWhenWrong)
{
    // Typed as month, day, year. A date that does not exist or is incomplete reads as empty and
    // turns the wrong colour; an empty box is not wrong. 2000 was a leap year, so 29 February
    // holds.
    const struct {
        const char *typed, *ymd8;
        bool looks_wrong;
    } cases[] = {{"03062025", "20250306", false},
                 {"03/06/2025", "20250306", false},
                 {"02302025", "", true},
                 {"0301202", "", true},
                 {"", "", false},
                 {"02292000", "20000229", false}};
    for (const auto& c : cases) {
        type(window, "date", c.typed);
        EXPECT_EQ(date->ymd8(), c.ymd8) << c.typed;
        EXPECT_EQ(date->palette().color(QPalette::Text) == Theme::wrong, c.looks_wrong) << c.typed;
    }

    const QSignalSpy changes(time, &TimeBox::changed);
    type(window, "time", "0905");
    // Setting the time that is already there sends no second signal.
    time->set_time(QTime(9, 5));
    EXPECT_EQ(time->hhmm(), "0905");
    EXPECT_EQ(changes.size(), 1);
    type(window, "time", "2460");
    EXPECT_EQ(time->hhmm(), "");
}

TEST_F(Widgets, CalendarSetsTheDate)
{
    date->set_date(QDate(2025, 3, 6));
    QTest::keyClick(date, Qt::Key_F4);
    // The calendar passes its focus to an inner view, and the keys have to go there.
    QWidget* days = date->findChild<QCalendarWidget*>()->focusWidget();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(date->ymd6(), "250307");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Widgets, ColumnComboHoldsAnyTextAndReportsOnlyTheUsersChoice)
{
    const QSignalSpy choices(car, &ColumnCombo::chosen);
    EXPECT_EQ(car->text(), "");
    // 9999 is in no row, but it has to survive new rows, with -1 as the current row.
    car->set_text("9999");
    car->set_rows({{"1001", "Kim"}, {"1002", "Lee"}});
    EXPECT_EQ(car->text(), "9999");
    EXPECT_EQ(car->current_row(), -1);
    car->set_text("1001");
    EXPECT_TRUE(choices.isEmpty());

    // Moves from 1001 to 1002 as a user would, which is the one choice reported.
    QTest::keyClick(car, Qt::Key_Down);
    EXPECT_EQ(car->cell(1), "Lee");
    EXPECT_EQ(choices.size(), 1);

    car->accept_typed_text();
    // Typed text need not match a row: 10 leaves the other cells empty, while 1001 finds its row
    // again.
    type(window, "car", "10");
    EXPECT_EQ(car->text(), "10");
    EXPECT_EQ(car->cell(1), "");
    type(window, "car", "1001");
    EXPECT_EQ(car->cell(1), "Kim");
}

TEST_F(Widgets, GridReportsRowsAsTheyStandAndCellsByMouseAndKeyboard)
{
    QStringList heard;
    QObject::connect(grid, &TextGrid::current_row_changed, [&](int row) { heard << grid->key(row); });
    QObject::connect(grid, &TextGrid::cell_activated, [&](int row, int column) { heard << grid->text(row, column); });

    // The click reports row B and then the cell "2". Left and Return report "b", and removing the
    // row makes C the current one.
    click_cell(*grid, 1, 1);
    QTest::keyClick(grid, Qt::Key_Left);
    QTest::keyClick(grid, Qt::Key_Return);
    grid->remove_row(1);
    EXPECT_EQ(grid->find_key("C"), 1);
    // New rows clear the current row without a report, and so does removing the last row; D is
    // heard when it is set.
    grid->set_rows({{"d"}}, {"D"});
    EXPECT_EQ(grid->current_row(), -1);
    grid->set_current_row(0);
    grid->remove_row(0);
    EXPECT_THAT(heard, ElementsAre("B", "2", "b", "C", "D"));
}

TEST_F(Widgets, GridReportsOnlyRealEdits)
{
    const QSignalSpy edits(grid, &TextGrid::cell_edited);
    grid->set_editable(1);
    grid->set_editable(2, {"Driving", "Rest"});
    // Opening and closing the editor on a text outside the list must neither change it nor count
    // as an edit.
    grid->set_text(0, 2, "Unlisted");
    click_cell(*grid, 0, 2);
    grid->commit_edit();
    EXPECT_EQ(grid->text(0, 2), "Unlisted");

    edit_cell(*grid, 2, 2, "Rest");
    edit_cell(*grid, 2, 1, "35");
    EXPECT_THAT(grid->row_texts(2), ElementsAre("c", "35", "Rest"));
    EXPECT_EQ(edits.size(), 2);
    EXPECT_THROW(edit_cell(*grid, 0, 0, "x"), std::runtime_error);
}

TEST_F(Widgets, GridLetsTheUserTypeOnlyInTheRowsThatItsRuleAllowsAsTheyStand)
{
    // The rule is asked when editing starts, so row 0 opens up as soon as its count is cleared
    // below.
    grid->set_editable_in(2, [this](int row) { return grid->text(row, 1).isEmpty(); });
    edit_cell(*grid, 2, 2, "Rest");
    EXPECT_THROW(edit_cell(*grid, 0, 2, "Rest"), std::runtime_error);
    grid->set_text(0, 1, "");
    edit_cell(*grid, 0, 2, "Rest");
    EXPECT_THAT(grid->all_texts(),
                ElementsAre(ElementsAre("a", "", "Rest"), ElementsAre("b", "2", ""), ElementsAre("c", "", "Rest")));
}

TEST_F(Widgets, GridColumnsFitTheirLongestTextAndFillTheWidth)
{
    const QString longest(20, 'W');
    QList<QStringList> rows(5000, QStringList{"a", "1", "x"});
    // The longest text is in the last of 5000 rows, where measuring just the visible ones would
    // miss it.
    rows.last()[2] = longest;
    window.resize(400, 400);
    // The hidden column's share of the width must go to the other two.
    grid->hideColumn(1);
    grid->set_rows(rows);
    grid->set_visible_rows(4);

    // The new height takes effect when events are handled, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->viewport()->height() == 4 * grid->rowHeight(0); }));
    EXPECT_GT(grid->columnWidth(2), grid->fontMetrics().horizontalAdvance(longest));
    EXPECT_EQ(grid->columnWidth(0) + grid->columnWidth(2), grid->viewport()->width());
}

TEST_F(Widgets, BusyHoldsInputAndClosingBackButNotFromItsOwnDialogs)
{
    const QSignalSpy clicks(save, &QPushButton::clicked);
    {
        Busy busy(bar);
        // A second Busy begins and ends inside the first and must not end it.
        Busy().pump();
        EXPECT_TRUE(Busy::active());

        // Runs while step() lets events through, so the click and the closing arrive in the middle
        // of the work.
        QTimer::singleShot(0, &window, [&] {
            click(window, "save");
            window.close();
        });
        // One step of four is 25 percent.
        busy.step(1, 4);
        EXPECT_EQ(bar->value(), 25);
        EXPECT_TRUE(window.isVisible());

        // A question asked by the work itself must still be answerable, or the work would wait
        // forever.
        QMessageBox box(QMessageBox::NoIcon, {}, "Go on?", QMessageBox::Yes | QMessageBox::No, &window);
        box.open();
        QTest::mouseClick(box.button(QMessageBox::Yes), Qt::LeftButton);
        EXPECT_EQ(box.result(), QMessageBox::Yes);
    }
    EXPECT_FALSE(Busy::active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    click(window, "save");
    // The click made during the work was dropped, not kept for later.
    EXPECT_EQ(clicks.size(), 1);

    // Here the working code closes the window itself, not an event during step(), and the closing
    // goes through.
    const Busy last_work;
    EXPECT_TRUE(window.close());
}

} // namespace
} // namespace fenro
