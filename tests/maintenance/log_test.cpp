/*
 * Drives the maintenance log window from choosing a car and an item to the stored row. Choosing
 * fills in the distances, a save checks the boxes and writes one row per car and item, and the
 * tests compare boxes, messages and table S_M1. The fixture registers its cars before it opens the
 * window. Taking the messages also empties them, so each check sees just what came after the
 * previous one.
 */
#include "maintenance/frm_equipment.h"
#include "maintenance_test.h"
#include "texts/maintenance.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds three cars with totals of 955.5 km, 2000 km and none at all. The window belongs to the
// application, so the fixture keeps a plain pointer and never deletes it.
struct MaintenanceLog : MaintenanceTest {
    MaintenanceLog()
    {
        add_car("0012", "9555");
        add_car("0013", "20000");
        add_car("0014", std::nullopt);
        window = &open<frm_Equipment>();
    }

    // Makes an entry that can be saved as it stands: the distances follow from the car and the
    // item, so they are not typed. The date is typed month first, and 03052024 is stored as
    // 240305.
    void fill_entry()
    {
        choose(*window, "TDBCombo4", "0012");
        choose(*window, "Combo1", "Engine oil");
        type(*window, "TDBDate1", "03052024");
        choose(*window, "Combo2", "Exchange");
    }

    /// The car's total, the distance at the work and the next due one.
    QStringList distances() const
    {
        return {text_of(*window, "TDBText1"), text_of(*window, "TDBText6"), text_of(*window, "TDBText7")};
    }

    // Column 1 is the key, the car code followed by a four-digit item number, so rows come in item
    // order within a car.
    std::vector<QStringList> stored() { return database.rows("SELECT * FROM S_M1 ORDER BY 1"); }

    frm_Equipment* window;
};

TEST_F(MaintenanceLog, EachItemIsSavedUnderItsCodeWithItsInterval)
{
    // The next due distance is 955.5 km plus the interval of the item, for example 955.5 + 18000 =
    // 18955.5 for the TR Filter. The cases stand in key order, which is why the row just saved is
    // the last one stored.
    const struct {
        const char* item;
        const char* key;
        const char* next_due;
    } cases[] = {{"Oil filter", "00120000", "25955.5"},
                 {"light oil Filter", "00120001", "50955.5"},
                 {"TR Filter", "00120002", "18955.5"},
                 {"Air Filter", "00120003", "50955.5"},
                 {"Transmission oil", "00120004", "80955.5"},
                 {"Differential Oil", "00120005", "80955.5"},
                 {"Handle Oil", "00120006", "160955.5"},
                 {"Engine oil", "00120007", "7955.5"},
                 {"Brake oil", "00120008", "25955.5"},
                 {"Clutch oil", "00120009", "25955.5"},
                 {"Tire", "00120010", "25955.5"}};
    fill_entry();
    for (const auto& c : cases) {
        // Car, date and action are chosen once before the loop, so they have to survive each save.
        choose(*window, "Combo1", c.item);
        click(*window, "Command1");
        EXPECT_THAT(messages(), ElementsAre(Text::Saved));
        EXPECT_THAT(stored().back(), ElementsAre(c.key, "0012", c.item, "240305", "955.5", c.next_due, "Exchange"));
    }
    EXPECT_EQ(control<TextGrid>(*window, "TDBGrid1").row_count(), 11);
}

TEST_F(MaintenanceLog, ASaveReplacesTheItemsRowOfAnyLanguage)
{
    // Has the same car and item number as the new entry but Korean texts. If the name were part of
    // the key, the save would leave two rows.
    save_maintenance(database, {"0012", engine_oil, "엔진오일", "230101", "1", "7001", "교환"});
    fill_entry();
    // A distance typed by hand wins over the proposed 7955.5.
    type(*window, "TDBText7", "6000");
    choose(*window, "Combo2", "Repairment");
    click(*window, "Command1");
    EXPECT_THAT(stored(),
                ElementsAre(ElementsAre("00120007", "0012", "Engine oil", "240305", "955.5", "6000", "Repairment")));
}

TEST_F(MaintenanceLog, NoDistanceOfTheCarBeforeStays)
{
    fill_entry();
    choose(*window, "TDBCombo4", "0013");
    // The total, the same value as the distance at the work, and 2000 + 7000 for the engine oil
    // still chosen.
    EXPECT_THAT(distances(), ElementsAre("2000", "2000", "9000"));
    choose(*window, "TDBCombo4", "0014");
    // A car without a total must blank the boxes; otherwise the 2000 km of car 0013 could be saved
    // for car 0014.
    EXPECT_THAT(distances(), ElementsAre("", "", ""));
    choose(*window, "Combo1", "Tire");
    // With the total unknown, a newly chosen item counts from 0, so the tire gives 0 + 25000.
    EXPECT_THAT(distances(), ElementsAre("", "0", "25000"));
    click(*window, "Command2");
    EXPECT_THAT(distances(), ElementsAre("", "", ""));
}

TEST_F(MaintenanceLog, RefusesAnIncompleteEntry)
{
    choose(*window, "Combo1", "Tire");
    click(*window, "Command1");
    // Without a car the save is refused silently; with a car but no action it asks for the action.
    EXPECT_THAT(messages(), IsEmpty());
    choose(*window, "TDBCombo4", "0012");
    click(*window, "Command1");
    EXPECT_THAT(messages(), ElementsAre(Text::ChooseMaintenanceAction));

    const struct {
        const char* box;
        const char* typed;
        QStringList messages;
    } cases[] = {{"TDBText6", "", {}},
                 {"TDBText7", "far", {}},
                 {"TDBText6", ".", {Text::DistanceIsNoNumber}},
                 {"TDBText7", ".", {Text::DistanceIsNoNumber}},
                 {"TDBDate1", "02302024", {Text::EnterExchangeDate}}};
    for (const auto& c : cases) {
        // Restores a complete entry, so that each case has a single wrong box.
        fill_entry();
        type(*window, c.box, c.typed);
        click(*window, "Command1");
        EXPECT_EQ(messages(), c.messages) << c.box << c.typed;
    }
    EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(MaintenanceLog, AFailedSaveIsNoSuccess)
{
    fill_entry();
    break_writes_to("S_M1");
    click(*window, "Command1");
    // Exactly one message: a report of success before or after the failure would break this check.
    EXPECT_THAT(messages(), ElementsAre(Text::SaveFailed));
}

TEST_F(MaintenanceLog, MarksWhatLiesBeyondTheTotal)
{
    // The entries get the item numbers 0 to 3 and so appear in the grid in this order.
    for (int item = 0; const char* next_due : {"7955.5", "955.5", "900", "soon"})
        add_entry("0012", item++, next_due);
    // Turns the rows into one letter each, read from the background of the first column: x for a
    // coloured row, a dash for a plain one.
    const auto marks = [&model = *control<TextGrid>(*window, "TDBGrid1").model()] {
        QString marks;
        for (int row = 0; row < model.rowCount(); ++row)
            marks += model.index(row, 0).data(Qt::BackgroundRole).isValid() ? 'x' : '-';
        return marks;
    };

    window->ref_grid("0012");
    // Just 7955.5 lies beyond the total of 955.5. An equal distance, a smaller one and a text stay
    // plain.
    EXPECT_EQ(marks(), "x---");
    // Choosing the car in the window fills the same four rows without marks, unlike the direct
    // call of ref_grid.
    choose(*window, "TDBCombo4", "0012");
    EXPECT_EQ(marks(), "----");
}

TEST_F(MaintenanceLog, SumsTheCarsDaysOfAPeriod)
{
    // Distances are texts in tenths, one of them blank and one without leading zeros. The blank
    // counts as nothing.
    const char* days[][3] = {{"0012", "240229", "000100"}, {"0012", "240301", "009000"}, {"0012", "240302", " "},
                             {"0012", "240303", "555"},    {"0012", "240304", "000100"}, {"0013", "240302", "000100"}};
    for (const auto& [car, date, tenths] : days)
        database.insert("D_D1",
                        {{"D_F1", QString(car) + "0001" + date}, {"D_F2", car}, {"D_F4", date}, {"D_F8", tenths}});

    choose(*window, "TDBCombo4", "0012");
    // Both ends belong to the period: 9000 + 0 + 555 tenths make 955.5 km, without the days on
    // either side. A period without days gives an empty box and not 0. The last period spans
    // centuries; as six-digit texts its ends would be 990101 and 000101, in the wrong order, so a
    // plain text comparison would find nothing.
    const char* periods[][3] = {
        {"03012024", "03032024", "955.5"}, {"03052024", "03312024", ""}, {"01011999", "01012100", "975.5"}};
    for (const auto& [first, last, km] : periods) {
        type(*window, "TDBDate2", first);
        type(*window, "TDBDate3", last);
        click(*window, "Command4");
        EXPECT_EQ(text_of(*window, "TDBText2"), km);
    }
}

} // namespace
} // namespace fenro
