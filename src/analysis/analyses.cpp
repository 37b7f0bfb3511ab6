#include "analysis/analyses.h"

#include "analysis/analysis_rows.h"
#include "analysis/analysis_sheets.h"
#include "analysis/report_data.h"
#include "common/errors.h"
#include "tripdb/day_store.h"

#include <algorithm>

namespace fenro {
namespace {

// A day whose text is empty is a day without what the text records: a day without over-speed or long over-speed still
// gives its one row, and one without speed bands a row of twelve zeros. A long over-speed or band text that is NULL was
// never recorded, as on a card day, and its day gives no row: nothing is known of it.
constexpr EventAnalysis event_analyses[] = {
    {RT_QUICK_BRAKE, "D_D2", nullptr, CAL_QUICK_BRAKE, CAL_QUICK_BRAKE_USB, "quick_brake", print_table_data,
     Excel_Quick_Brake},
    {RT_OVER_SPEED, "D_D3", nullptr, CAL_TIME_SPEED, CAL_TIME_SPEED_USB, "over_speed", print_table_data,
     Excel_Over_Speed},
    {RT_LONG_OVER, "D_D3", "D_F2", CAL_LONG_OVER, CAL_LONG_OVER, "long_over_speed", print_table_data, Excel_Long_Over},
    {RT_SPEED_RATE, "D_D3", "D_F4", CAL_SPEED_DIST, CAL_SPEED_DIST_USB, "speed_bands", speed_band_data,
     Excel_Speed_Rate},
    {RT_QUICK_ACCEL, "D_D2", nullptr, nullptr, CAL_QUICK_ACCEL_USB, "quick_acceleration", print_table_data,
     Excel_Quick_Accel},
};

/// Build failures are reported here.
constexpr int build_location = 1062;

struct AnalysedDay {
    QString key;
    /// Its `day_text` is NULL.
    bool unrecorded;
};

/// The scope's days that have a summary and a row of the analysis's table.
std::vector<AnalysedDay> summarised_days(Database& database, const ReportScope& scope, const EventAnalysis& analysis)
{
    const QString pair = scope.car.code + scope.driver.code;
    const QString unrecorded = analysis.day_text ? QString("day.%1 IS NULL").arg(analysis.day_text) : "0";
    const QString sql = "SELECT D_D1.D_F1, %2 FROM D_D1 JOIN %1 day ON day.D_F1 = D_D1.D_F1 "
                        "WHERE D_D1.D_F1 BETWEEN ? AND ? AND substr(D_D1.D_F1,1,8) = ? ORDER BY D_D1.D_F1";
    std::vector<AnalysedDay> days;
    for (Recordset found = database.query(sql.arg(analysis.day_table, unrecorded),
                                          {pair + scope.period.first_day(), pair + scope.period.last_day(), pair});
         found.next();)
        days.push_back({found.text(0), found.integer(1) != 0});
    return days;
}

} // namespace

const EventAnalysis* find_event_analysis(int kind)
{
    const auto found = std::ranges::find(event_analyses, kind, &EventAnalysis::kind);
    return found == std::end(event_analyses) ? nullptr : found;
}

void Tmp_DB_Save(Database& database, const EventAnalysis& analysis, const ReportScope& scope, const Cls_Config& config,
                 const std::function<void()>& working)
{
    const auto rows_of = scope.car.records_on_card() ? analysis.card_rows : analysis.pack_rows;
    if (!rows_of || !find_driver(database, scope.driver.code))
        return;
    for (const auto& [key, unrecorded] : summarised_days(database, scope, analysis)) {
        working();
        if (unrecorded) {
            Error_Location(build_location,
                           QString("%1.%2 of %3 is NULL").arg(analysis.day_table, analysis.day_text, key));
            continue;
        }
        const DayKey day_key = DayKey::from_text(key);
        DayRecord day = load_day(database, day_key, config);
        // The rows of a day are filed under its key, whatever its summary's own fields say.
        day.CarCode = day_key.car;
        day.DriveCode = day_key.driver;
        day.StartDay = day_key.date;
        for (const PrintRow& row : rows_of(day))
            add_print_row(database, row);
    }
}

} // namespace fenro
