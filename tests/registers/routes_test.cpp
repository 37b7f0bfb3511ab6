/*
 * Tests the window that gathers cars into routes with a common standard speed. A route is looked
 * up, its cars are moved between List1 and List2, and a save writes route and speed to the cars in
 * List2. Command2 is Edit and then Save, Command3 is Delete and during an edit Cancel, so the
 * order of presses decides what happens.
 */
#include "register_test.h"
#include "registers/frm_nosun.h"

#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Routes : RegisterTest {
    Routes()
    {
        // The cars cover the kinds of missing route: 0004 has an empty text and 0005 has NULL, and
        // the two must stay distinct when nothing is written to them.
        database.execute(
            "INSERT INTO S_D1 (D_F1, D_F22, D_F23) VALUES "
            "('0001', '3', '70'), ('0002', '3', '70'), ('0003', '55', '90'), ('0004', '', '80'), ('0005', NULL, NULL)");
        start<frm_Nosun>();
    }

    // Looks the route up before starting the edit, which fills List2 with its cars. Afterwards
    // Command2 saves.
    void edit_route(const QString& route)
    {
        enter({{"TDBCombo1", route}});
        press("Command5");
        press("Command2");
    }

    // The car has to be in the source list. Selecting it clears any other selection, so the button
    // moves this car alone.
    void move(const QString& from, const QString& car, const QString& button)
    {
        CarListBox& source = cars(from);
        source.setCurrentRow(source.codes().indexOf(car), QItemSelectionModel::ClearAndSelect);
        press(button);
    }

    CarListBox& cars(const QString& name) { return control<CarListBox>(*window, name); }
    // One "route|speed" for each car in the order of the codes, so the third entry belongs to
    // 0003.
    QString routes() { return stored("SELECT D_F22, D_F23 FROM S_D1 ORDER BY D_F1").join(' '); }

    const QString at_first = "3|70 3|70 55|90 |80 null|null";
};

TEST_F(Routes, ANewRouteIsFormedOfTheCarsThatAreMovedIn)
{
    edit_route("5");
    EXPECT_THAT(cars("List2").codes(), IsEmpty());
    press("Option1_1");
    press("SSCommand2");
    // Option1_1 narrows the list to cars without a route, and an empty text counts the same as
    // NULL.
    EXPECT_THAT(cars("List2").codes(), ElementsAre("0004", "0005"));

    press("Option1_0");
    QWidget* view = cars("List1").viewport();
    const QPoint first_car = cars("List1").visualItemRect(cars("List1").item(0)).center();
    // The first round moves 0001 in without a message. The car also stays in List1, so the second
    // round hits it at the same point and is refused.
    for (int time = 0; time < 2; ++time) {
        QTest::mouseClick(view, Qt::LeftButton, {}, first_car);
        QTest::mouseDClick(view, Qt::LeftButton, {}, first_car);
    }
    EXPECT_THAT(messages(), ElementsAre("0001is identical car code"));

    enter({{"TDBText2", "65"}});
    EXPECT_EQ(press("Command2"), said(Text::Saved));
    EXPECT_EQ(routes(), "5|65 3|70 55|90 5|65 5|65");
    EXPECT_FALSE(enabled("TDBText2"));
}

TEST_F(Routes, OnlyACarThatIsStoredUnderTheListedRouteLosesItsRoute)
{
    edit_route("3");
    EXPECT_EQ(shown("TDBText2"), "70");
    move("List1", "0003", "SSCommand1");
    // Changes only the text, not the listed route, which is still 3. Car 0003 is stored under 55,
    // so taking it out must leave that route alone.
    enter({{"TDBCombo1", "55"}});
    move("List2", "0003", "SSCommand3");
    EXPECT_EQ(routes(), at_first);

    move("List2", "0002", "SSCommand3");
    EXPECT_THAT(cars("List1").codes(), ElementsAre("0001", "0002", "0003", "0004", "0005"));
    // Cancel does not bring back the route that 0002 lost when it was taken out.
    press("Command3");
    EXPECT_EQ(routes(), "3|70 |70 55|90 |80 null|null");
}

TEST_F(Routes, TakingAllCarsOutEmptiesTheRouteAndKeepsTheirSpeeds)
{
    edit_route("3");
    press("SSCommand2");
    EXPECT_THAT(press("SSCommand4"), ElementsAre("0005"));
    EXPECT_THAT(cars("List2").codes(), IsEmpty());
    EXPECT_EQ(cars("List1").count(), 5);
    // Only 0001 and 0002 were stored under route 3. The others had been moved in without a save,
    // so their fields stay as they were.
    EXPECT_EQ(routes(), "|70 |70 55|90 |80 null|null");
}

TEST_F(Routes, ARefusedSaveWritesNothing)
{
    edit_route("9");
    // Without cars in List2 the save stops here, before it looks at the speed.
    EXPECT_EQ(press("Command2"), said(Text::EnterCode));
    press("SSCommand2");
    for (const char* speed : {"", "fast", "8o", "-5"}) {
        enter({{"TDBText2", speed}});
        EXPECT_EQ(press("Command2"), said(Text::EnterStandardSpeed)) << speed;
    }
    enter({{"TDBText2", "60"}});
    // Car 0003 is still in List2 but has no row any more, so the save fails. The other cars must
    // then keep their old values, with none of them on route 9.
    database.execute("DELETE FROM S_D1 WHERE D_F1 = '0003'");
    // Clicked directly because press() would fetch the messages before the icon could be checked.
    click(*window, "Command2");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages.front().icon, MessageIcon::None);
    EXPECT_EQ(messages(), said(Text::SaveFailed));
    EXPECT_EQ(routes(), "3|70 3|70 |80 null|null");
    EXPECT_EQ(shown("Command2"), "Save");
}

// A car without a limit of its own keeps none unless the user types one: only a NULL speed shows the usual 80.
TEST_F(Routes, ALookedUpRouteShowsItsFirstCarsSpeedAsStored)
{
    database.execute("INSERT INTO S_D1 (D_F1, D_F22, D_F23) VALUES "
                     "('0006', '7', ''), ('0007', '7', '60'), ('0008', '8', NULL), ('0009', '8', '60')");
    const struct {
        const char* route;
        const char* shown;
    } cases[] = {{"7", ""}, {"8", "80"}, {"3", "70"}};
    for (const auto& c : cases) {
        enter({{"TDBCombo1", c.route}});
        press("Command5");
        EXPECT_EQ(shown("TDBText2"), c.shown) << c.route;
    }

    const QString query = "SELECT D_F23 FROM S_D1 WHERE D_F22 = '7' ORDER BY D_F1";
    edit_route("7");
    EXPECT_EQ(press("Command2"), said(Text::EnterStandardSpeed));
    EXPECT_THAT(stored(query), ElementsAre("", "60"));
    // Zero is accepted as a speed, unlike the empty text, and replaces the values of both cars.
    enter({{"TDBText2", "0"}});
    EXPECT_EQ(press("Command2"), said(Text::Saved));
    EXPECT_THAT(stored(query), ElementsAre("0", "0"));
}

TEST_F(Routes, SaveTakesTheRouteTextAsTypedEvenWhenItIsEmpty)
{
    edit_route("3");
    enter({{"TDBCombo1", ""}, {"TDBText2", "75"}});
    EXPECT_EQ(press("Command2"), said(Text::Saved));
    // The cars of route 3 get an empty route with the new speed. Car 0004, whose route was empty
    // before, keeps its 80.
    EXPECT_EQ(routes(), "|75 |75 55|90 |80 null|null");
    EXPECT_EQ(shown("Command2"), "Edit");

    // Only Edit asks for a route.
    EXPECT_EQ(press("Command2"), said(Text::ChooseRouteToEdit));
    EXPECT_EQ(shown("Command2"), "Edit");
}

TEST_F(Routes, DeletingARouteTakesRouteAndSpeedFromItsCarsAlone)
{
    // An empty text must not match the empty route of 0004, nor may "%" act as a pattern that
    // matches all routes.
    for (const char* no_route : {"", "%"}) {
        enter({{"TDBCombo1", no_route}});
        press("Command3");
        EXPECT_EQ(routes(), at_first);
    }
    enter({{"TDBCombo1", "3"}});
    press("Command3");
    EXPECT_EQ(routes(), "| | 55|90 |80 null|null");
}

TEST_F(Routes, ADoubleClickOnCancelDoesNotGoOnToDelete)
{
    edit_route("3");
    QWidget* cancel = &control(*window, "Command3");
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The first click has cancelled and turned the button into Delete. If this one acted as well,
    // 0001 and 0002 would lose route and speed.
    QTest::mouseDClick(cancel, Qt::LeftButton);
    QTest::mouseRelease(cancel, Qt::LeftButton);
    EXPECT_EQ(shown("Command3"), Text::DeleteRoute.str());
    EXPECT_EQ(routes(), at_first);
}

} // namespace
} // namespace fenro
