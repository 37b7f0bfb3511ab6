/*
 * Checks the list of due maintenance, the list of one exchange date and the list of one car, from
 * the database rows up to the window and the exported sheet. Each test puts cars and log entries
 * into a fresh fixture, works the windows through their control names, then reads grids, messages
 * or the opened workbook. Totals go in as tenths of a kilometre, while the distances of log
 * entries are kilometres.
 */
#include "maintenance/frm_day_equipment_search.h"
#include "maintenance/frm_equipment.h"
#include "maintenance/frm_equipment_search.h"
#include "maintenance_test.h"
#include "support/xlsx.h"
#include "texts/maintenance.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MaintenanceLists = MaintenanceTest;

TEST_F(MaintenanceLists, AnItemIsDueWithinTenKilometres)
{
    const struct {
        const char* total_tenths;
        const char* next_due_km;
        bool due;
    } cases[] = {{"1000", "110", true}, {"1000", "110.1", false}, {"1000", "99", true}, {"1000", "1000", false},
                 {"0", "10", true},     {"1183", "128.3", true},  {"", "5", false},     {"much", "5", false},
                 {"1000", "", false},   {"1000", "soon", false}};
    // Stays in the table through all cases: an entry whose car has no row must not add to the
    // count.
    add_entry("0099", tire, "0"); // not registered
    for (const auto& c : cases) {
        add_car("0012", c.total_tenths);
        // Takes the place of the entry from the previous case, as car and item are the same, so
        // the list can hold one row at most.
        add_entry("0012", tire, c.next_due_km);
        EXPECT_EQ(due_list(database).size(), c.due ? 1u : 0u) << c.total_tenths << ' ' << c.next_due_km;
    }
}

TEST_F(MaintenanceLists, ADueRowOpensTheLogOnItsCarAndItem)
{
    add_car("0011", "120");
    add_car("0012", "12345");
    // The item is stored under a Korean name. The log must still open on "Engine oil", so the item
    // is found by its number and not by its text.
    save_maintenance(database, {"0012", engine_oil, "엔진오일", "240301", "1", "1200", "교환"});
    add_entry("0011", tire, "12");
    auto& grid = control<TextGrid>(open<frm_DayEquipmentSearch>(), "VSFlexGrid1");
    EXPECT_THAT(grid.row_texts(0), ElementsAre("0011", "Tire", "240301", "50.5", "12", "12", "Exchange"));

    click_cell(grid, 1, 2);
    const auto* log = app.windows().find<frm_Equipment>();
    ASSERT_EQ(app.windows().active(), log);
    EXPECT_EQ(text_of(*log, "TDBCombo4"), "0012");
    EXPECT_EQ(text_of(*log, "Combo1"), "Engine oil");
    // A fresh proposal and not the stored 1200: the total of 1234.5 km plus the 7000 km interval
    // of engine oil.
    EXPECT_EQ(text_of(*log, "TDBText7"), "8234.5");
}

TEST_F(MaintenanceLists, TheListOfADateKeepsItsTitleAndDateAndOpensNothing)
{
    add_car("0012", "12345");
    add_entry("0099", tire, "70", "240305");
    // Far from due at 90000 km, yet expected below, because a list by date does not ask whether an
    // item is due.
    add_entry("0012", tire, "90000", "240305");
    add_entry("0012", engine_oil, "100", "240306");
    auto& window = open<frm_DayEquipmentSearch>();
    type(window, "TDBDate1", "03052024");
    click(window, "Command2");
    click_cell(control<TextGrid>(window, "VSFlexGrid1"), 0, 0);
    EXPECT_EQ(app.windows().find<frm_Equipment>(), nullptr);

    open<frm_EquipmentSearch>();
    open<frm_DayEquipmentSearch>();
    // The date box is emptied after the list was filled. The refused search must leave title, rows
    // and date alone, so the export still carries 2024-03-05.
    type(window, "TDBDate1", "");
    click(window, "Command2");
    EXPECT_THAT(messages(), ElementsAre(Text::EnterExchangeDate));
    EXPECT_EQ(text_of(window, "Label2"), "Daily Maintenance list");

    click(window, "Command5");
    const XlsxSheet sheet(dialogs.opened_documents.value(0));
    EXPECT_EQ(sheet.value("A1"), "Daily Maintenance list");
    EXPECT_THAT(sheet.row(3), ElementsAre("Excel Print", "", "2024-03-05"));
    EXPECT_THAT(sheet.row(4),
                ElementsAre("Sequence", "Car Code", "Maintenance item", "Date of exchange", "Operation distance",
                            "Next Distance to maintenance ", "Total driving distance", "Mainternace"));
    // Car 0012 comes first although 0099 was added before it. The date and the distances must
    // arrive as typed cells, while the car code stays text and keeps its leading zeros.
    EXPECT_THAT(sheet.row(5), ElementsAre("1", "0012", "Tire", "2024-03-05", "50.5", "90000", "1234.5", "Exchange"));
    EXPECT_THAT(sheet.row_types(5),
                ElementsAre("number", "text", "text", "date", "number", "number", "number", "text"));
    // No car 0099 is registered, so its total stays blank instead of becoming 0.
    EXPECT_THAT(sheet.row(6), ElementsAre("2", "0099", "Tire", "2024-03-05", "50.5", "70", "", "Exchange"));
    EXPECT_EQ(sheet.last_row(), 6);
    EXPECT_EQ(sheet.active_cell(), "A5");
}

TEST_F(MaintenanceLists, ExportsOneCarButNoEmptyList)
{
    for (const char* car : {"0011", "0012", "0013"})
        add_car(car, "0");
    add_entry("0011", tire, "1");
    add_entry("0012", tire, "25050.5");
    add_entry("0012", engine_oil, "7050.5");
    auto& window = open<frm_EquipmentSearch>();
    click(window, "Command1");
    // This car exists but has no entries, which gives a different message from choosing no car.
    choose(window, "TDBCombo4", "0013");
    click(window, "Command1");
    EXPECT_THAT(messages(), ElementsAre(Text::ChooseCar, Text::NoRelevantData));
    EXPECT_THAT(dialogs.opened_documents, IsEmpty());

    choose(window, "TDBCombo4", "0011");
    // Choosing a second car must replace the rows of the first; if they piled up, the grid would
    // hold three.
    choose(window, "TDBCombo4", "0012");
    EXPECT_EQ(control<TextGrid>(window, "TDBGrid1").row_count(), 2);
    click(window, "Command1");
    const XlsxSheet sheet(dialogs.opened_documents.value(0));
    EXPECT_EQ(sheet.value("A1"), "Car Code");
    EXPECT_THAT(sheet.row(3), ElementsAre("", "", "", "", "Excel Print", "0012"));
    EXPECT_EQ(sheet.active_cell(), "A5");
    EXPECT_EQ(sheet.value("B4"), "Equipment Name");
    // Engine oil, item 7, precedes the tire, item 10, although the tire was saved first.
    EXPECT_THAT(sheet.row(5), ElementsAre("1", "Engine oil", "2024-03-01", "50.5", "7050.5", "Exchange"));
    EXPECT_EQ(sheet.last_row(), 6);
}

} // namespace
} // namespace fenro
