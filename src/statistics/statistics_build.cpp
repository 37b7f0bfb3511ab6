#include "statistics/statistics_build.h"

#include "analysis/analysis_rows.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "statistics/day_record_row.h"

#include <map>

namespace fenro {
namespace {

/// Stands for the pack's and the recorder's numbers, which a card does not carry.
constexpr const char* no_serial_number = "00000000";

/// What the rows are made of, as columns of the summary `day` and of the speeds.
constexpr std::pair<const char*, QString DayRecord::*> day_columns[] = {
    {"day.D_F2", &DayRecord::CarCode},          {"day.D_F3", &DayRecord::DriveCode},
    {"day.D_F4", &DayRecord::StartDay},         {"day.D_F5", &DayRecord::StartTime},
    {"day.D_F6", &DayRecord::EndDay},           {"day.D_F7", &DayRecord::EndTime},
    {"day.D_F8", &DayRecord::Distance},         {"day.D_F10", &DayRecord::Acceleration},
    {"day.D_F11", &DayRecord::Brack},           {"day.D_F12", &DayRecord::LKEngin},
    {"day.D_F24", &DayRecord::SysSerialNumber}, {"day.D_F25", &DayRecord::SysMachineNum},
    {"speeds.D_F4", &DayRecord::speed_bands},   {"speeds.D_F5", &DayRecord::Sec_Data},
};

/// Whether the rows of the report are filed under the codes of their days' keys, which the days of a driver or of a car
/// and driver are chosen by. The rows of the totals and of the speed bands are filed under the codes of their days'
/// summaries.
bool filed_by_key(StatisticsKind kind)
{
    return kind == ST_DRIVER_DAY || kind == ST_CAR_DAY;
}

/// The day key, then `day_columns`, of the days whose driver is registered. The days come by date, which is nearly how
/// they lie in the file: in the order of their keys, a year of a large fleet would be read from all over it.
Recordset select_days(Database& database, const StatisticsRequest& request)
{
    const ReportScope& scope = request.scope;
    QString sql = "SELECT speeds.D_F1";
    for (const auto& [column, member] : day_columns)
        sql += QString(", ") + column;
    sql += QString(R"( FROM D_D3 speeds CROSS JOIN D_D1 day ON day.D_F1 = speeds.D_F1
                       WHERE substr(speeds.D_F1,-6) BETWEEN ? AND ? AND %1 IN (SELECT D_F1 FROM S_D2))")
               .arg(filed_by_key(request.kind) ? "substr(speeds.D_F1,5,4)" : "day.D_F3");

    SqlValues values = {scope.period.first_day(), scope.period.last_day()};
    for (const auto& [code, condition] : {std::pair(scope.car.code, " AND substr(speeds.D_F1,1,4) = ?"),
                                          std::pair(scope.driver.code, " AND substr(speeds.D_F1,5,4) = ?")}) {
        if (!code.isEmpty()) {
            sql += condition;
            values.push_back(code);
        }
    }
    return database.query(sql + " ORDER BY substr(speeds.D_F1,-6)", values);
}

DayRecord read_day(const Recordset& days)
{
    DayRecord day;
    for (int position = 1; const auto& [column, member] : day_columns)
        day.*member = days.text(position++);
    return day;
}

/// Where the band text stands in a row of `select_days`.
constexpr int band_text_position = [] {
    int position = 1;
    while (day_columns[position - 1].second != &DayRecord::speed_bands)
        ++position;
    return position;
}();

/// A band row is dated by its day's key, whatever its summary's own date says. A day whose bands cannot be read has
/// none, and nor has one whose band text is NULL, as a card day's is: it never recorded its bands. That is a failure
/// of the build, which `build` names.
PrintRows speed_band_rows(DayRecord day, const Recordset& days,
                          std::source_location build = std::source_location::current())
{
    const QString day_key = days.text(0);
    if (days.is_null(band_text_position)) {
        Error_Location(1062, "D_D3.D_F4 of " + day_key + " is NULL", build);
        return {};
    }
    day.StartDay = DayKey::from_text(day_key).date;
    return CAL_SPEED_DIST(day);
}

/// The day's row, unless its distance is no number: then it has none, which is a failure of the build that `build`
/// names.
PrintRows record_rows(const DayRecord& day, const Recordset& days, const Car& car, const StatisticsRequest& request,
                      const Cls_Config& config, std::source_location build = std::source_location::current())
{
    if (std::optional<PrintRow> row = CAL_RECORD_DATA(day, car, request, config))
        return {std::move(*row)};
    Error_Location(1064, "D_D1.D_F8 of " + days.text(0) + " is no number", build);
    return {};
}

bool has_parity(const QString& day_key, DayParity parity)
{
    return parity == DayParity::All || (integer_of(day_key.right(2)) % 2 == 1) == (parity == DayParity::Odd);
}

} // namespace

void Tmp_DB_Save(Database& database, const StatisticsRequest& request, const Cls_Config& config,
                 const std::function<void()>& working)
{
    const bool bands = request.kind == ST_CAR_SPEED_RATE;
    std::map<QString, Car> cars;
    for (const Car& car : list_cars(database, bands ? all_routes : request.route))
        cars.emplace(car.code, car);

    for (Recordset days = select_days(database, request); days.next();) {
        working();
        DayRecord day = read_day(days);
        if (filed_by_key(request.kind)) { // and held to the limit of that car, whatever the summary's codes say
            const DayKey key = DayKey::from_text(days.text(0));
            day.CarCode = key.car;
            day.DriveCode = key.driver;
        }
        const auto car = cars.find(day.CarCode);
        if (car == cars.end() || !(bands || has_parity(days.text(0), request.parity)))
            continue;
        if (car->second.records_on_card())
            day.SysSerialNumber = day.SysMachineNum = no_serial_number;
        for (const PrintRow& row :
             bands ? speed_band_rows(day, days) : record_rows(day, days, car->second, request, config))
            add_print_row(database, row);
    }
    sort_print_table_by_codes(database);
}

} // namespace fenro
