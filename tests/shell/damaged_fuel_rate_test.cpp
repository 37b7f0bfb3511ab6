#include "analysis/analyses.h"
#include "analysis/frm_report_main.h"
#include "fuel/frm_consume.h"
#include "shell/damaged_day.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "support/xlsx.h"
#include "tripdb/day_store.h"
#include "views/frm_report_drive_day1.h"
#include "views/selected_day.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A day of car 0001 and driver 0011 of 84 km, all of them in the lowest speed band: 74 km in 70 minutes at 70 km/h,
// and 10 km in 10 minutes at 90 km/h.
struct DamagedFuelRate : ProgramTest {
    DamagedFuelRate()
    {
        show_area();
        DayRecord day = ten_minutes_over_the_limit("00010011240305");
        MinuteValues distances{};
        std::ranges::transform(minute_speeds(day.Sec_Data), distances.begin(),
                               [](int speed) { return speed > 0 ? 10 : 0; });
        std::fill_n(&distances[480], 4, 20);
        day.Distance = "000840";
        day.Sec_Distance_Data = decimal_groups(distances, 2);
        day.speed_bands = "084000" + QString(66, '0');
        save_pack_day(database, day, app.Obj_Inspection, app.criteria());
    }

    QString daily_report_fuel()
    {
        app.Obj_Report = selection_of(database, "0001", "0011", "20240305");
        EXPECT_TRUE(open_daily_report(app));
        return filled_lines(app.windows().load<frmReport_DriveDay1>(), "VSFlexGrid2").value(3).section('|', 3, 3);
    }

    /// The litres of the lowest band and of all, as the speed band workbook of March gives them.
    QString analysed_litres()
    {
        auto& window = show_selection_window<frmReport_Main>(app, RT_SPEED_RATE);
        type(window, "TDBDate1_0", "03012024");
        type(window, "TDBDate1_1", "03312024");
        choose(window, "Combo1", "Excel");
        type(window, "tdbtext1", "0001");
        type(window, "tdbtext2", "0011");
        click(window, "Command1_0");
        const XlsxSheet sheet(std::exchange(dialogs.opened_documents, {}).value(0));
        return sheet.value("B7") + ' ' + sheet.value("N7");
    }

    QStringList estimate()
    {
        auto& window = open<Frm_consume>();
        type(window, "TDBDate1", "03052024");
        click(window, "SSCommand1");
        return filled_lines(window);
    }
};

// What computes with the fuel rate reads it as a number, blanks around it aside, and each takes its own figure where
// it reads none: the daily report 3 for a Null and no fuel otherwise, the analysis and the estimate 3. The statistics
// rows show the text as it is stored.
TEST_F(DamagedFuelRate, EveryWindowReadsTheFuelRateAlike)
{
    // The estimate's litres are (74 / 0.9 + 10 / 0.96) / rate.
    const struct {
        std::optional<QString> stored;
        const char* report_fuel;
        const char* analysed;
        const char* estimated;
        const char* statistics;
    } cases[] = {
        {"abc", "", "28 28", "1|0001|0011|84|30.88|0.000|2.7", "abc"},
        {"3.5x", "", "28 28", "1|0001|0011|84|30.88|0.000|2.7", "3.5x"},
        {" 4.2 ", "20.0 L", "20 20", "1|0001|0011|84|22.06|0.000|3.8", "4.20"},
        {std::nullopt, "28.0 L", "28 28", "1|0001|0011|84|30.88|0.000|2.7", ""},
    };
    for (const auto& c : cases) {
        const std::string name = '"' + c.stored.value_or("NULL").toStdString() + '"';
        database.execute("UPDATE S_D1 SET D_F10 = ?", {c.stored});
        EXPECT_EQ(daily_report_fuel(), c.report_fuel) << name;
        EXPECT_EQ(analysed_litres(), c.analysed) << name;
        EXPECT_THAT(estimate(), ElementsAre(c.estimated)) << name;
        build_driver_days_of_march(app);
        EXPECT_THAT(database.column("SELECT D_F9 FROM D_D5"), ElementsAre(c.statistics)) << name;
    }
    EXPECT_THAT(messages(), IsEmpty());
}

} // namespace
} // namespace fenro
