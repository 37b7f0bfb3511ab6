#include "maintenance/frm_day_equipment_search.h"
#include "maintenance/frm_equipment.h"
#include "shell/damaged_day.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "tripdb/day_store.h"
#include "tripdb/maintenance_log.h"
#include "views/frm_report_drive_day1.h"
#include "views/selected_day.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Car 0001 has driven 10000 km. Its log holds five items whose next due distances are damaged or padded, and two
// sound ones: 12500 km, which lies ahead, and 10005 km, which is due within 10 km and lies ahead as well.
struct DamagedNextDue : ProgramTest {
    static constexpr int engine_oil = 7, transmission_oil = 4, brake_oil = 8, clutch_oil = 9, oil_filter = 0,
                         light_oil_filter = 1, tr_filter = 2;

    DamagedNextDue()
    {
        show_area();
        DayRecord day = ten_minutes_over_the_limit("00010011240305");
        day.Sec_Distance_Data = decimal_groups(MinuteValues{}, 2);
        save_pack_day(database, day, app.Obj_Inspection, app.criteria());
        database.execute("UPDATE S_D1 SET D_F24 = '100000'");
        const std::pair<int, const char*> entries[] = {
            {engine_oil, "10005x"}, {transmission_oil, "1e4"},   {brake_oil, " 12 "}, {clutch_oil, "NULL"},
            {oil_filter, "12500"},  {light_oil_filter, "10005"}, {tr_filter, "  "},
        };
        for (const auto& [item, next_due] : entries)
            save_maintenance(database,
                             {"0001", item, maintenance_items[item].name, "240301", "9000", next_due, "Done"});
        database.execute("UPDATE S_M1 SET D_F5 = NULL WHERE D_F5 = 'NULL'");
    }
};

// The due list, the log that it opens and the daily report with its printed form read the text alike: as a number,
// blanks around it aside, or not at all.
TEST_F(DamagedNextDue, EveryWindowReadsTheNextDueDistanceAlike)
{
    auto& due = open<frm_DayEquipmentSearch>();
    EXPECT_THAT(filled_lines(due), ElementsAre("0001|light oil Filter|240301|9000|10005|10000|Done",
                                               "0001|Brake oil|240301|9000| 12 |10000|Done"));
    click_cell(control<TextGrid>(due, "VSFlexGrid1"), 0, 1);
    const auto* log = app.windows().find<frm_Equipment>();
    ASSERT_NE(log, nullptr);
    QStringList ahead;
    const QAbstractItemModel& rows = *control<TextGrid>(*log, "TDBGrid1").model();
    for (int row = 0; row < rows.rowCount(); ++row)
        if (rows.index(row, 0).data(Qt::BackgroundRole).isValid())
            ahead << rows.index(row, 0).data().toString();
    EXPECT_THAT(ahead, ElementsAre("Oil filter", "light oil Filter"));

    // 100 - 100 x 10000 / next due; an item whose next due distance is no number has no remaining life.
    app.Obj_Config.C_Oil = true;
    app.Obj_Report = selection_of(database, "0001", "0011", "20240305");
    ASSERT_TRUE(open_daily_report(app));
    auto& report = app.windows().load<frmReport_DriveDay1>();
    screenshot(report, "frmReport_DriveDay1_damaged_next_due");
    EXPECT_THAT(filled_lines(report, "VSFlexGrid5"),
                ElementsAre("Engine oil|", "Transmission oil|", "Brake oil|-83233%", "Clutch oil|", "Oil filter|20%",
                            "light oil Filter|0%", "TR Filter|", "Air Filter|0%", "Differential Oil|0%",
                            "Handle Oil|0%", "Tire|0%"));
    // The printed form draws its bars from these cells.
    click(report, "Command1_3");
    ASSERT_EQ(dialogs.printouts.size(), 1);
    EXPECT_THAT(messages(), IsEmpty());
}

} // namespace
} // namespace fenro
