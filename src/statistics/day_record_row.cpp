#include "statistics/day_record_row.h"

#include "common/digit_texts.h"
#include "common/numbers.h"

#include <algorithm>

namespace fenro {
namespace {

/// From the first minute to the last of the times hhmm, both counted. Only a day that ends on the next date, at a time
/// earlier than it started, runs past midnight; one that ends later on the next date is counted as its times tell.
int length_in_minutes(const DayRecord& day, const QString& start, const QString& end)
{
    const int first = minute_of_day(start), last = minute_of_day(end);
    return (day.ends_next_day() && last < first ? minutes_per_day : 0) + last - first + 1;
}

QString stamp(const QString& date, const QString& hhmm, StatisticsKind kind)
{
    return (is_total(kind) ? date : Date_To_MD(date) + ' ') + Time_To_HM(hhmm);
}

/// The car's own fuel mileage, `rate` as read from its text, which a car without one lacks: no usual rate stands in for
/// it here.
QString fuel_rate_text(const Car& car, const std::optional<double>& rate, StatisticsKind kind)
{
    if (car.fuel_rate.trimmed().isEmpty())
        return {};
    return !is_total(kind) && rate ? format_number(*rate, "##,##0.00") : car.fuel_rate;
}

/// The figures that a row shows as whole numbers, by their fields.
constexpr std::pair<RecordField, int RecordFigures::*> whole_figures[] = {
    {RF_DRIVING_MINUTES, &RecordFigures::driving_minutes},
    {RF_STOPPED_MINUTES, &RecordFigures::stopped_minutes},
    {RF_TOTAL_MINUTES, &RecordFigures::total_minutes},
    {RF_OVER_SPEED_MINUTES, &RecordFigures::over_speed_minutes},
    {RF_ACCELERATIONS, &RecordFigures::accelerations},
    {RF_BRAKINGS, &RecordFigures::brakings},
    {RF_LONG_OVER_SPEEDS, &RecordFigures::long_over_speeds},
    {RF_OVER_REVVING, &RecordFigures::over_revving},
    {RF_MARK, &RecordFigures::mark},
};

} // namespace

int driving_minutes(const MinuteValues& speeds, int non_drive_minutes)
{
    constexpr int none = -1;
    int minutes = 0;
    int start = none; // the last stopped minute before a run
    int end = none;   // its last moving minute
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        const bool moving = speeds[minute] > 0;
        const bool moving_next = minute + 1 < minutes_per_day && speeds[minute + 1] > 0;
        if (moving != moving_next)
            (moving ? end : start) = minute;
        if (minute == 1) // a day that begins moving counts from midnight
            start = 0;
        if (start != none && end != none && end > start + non_drive_minutes) {
            minutes += end - start;
            start = end = none;
        }
    }
    return minutes;
}

std::optional<UnreadField> unread_field(const DayRecord& day)
{
    if (!day_time(day.StartTime))
        return UnreadField{"D_D1.D_F5", "no time"};
    if (!day_time(day.EndTime))
        return UnreadField{"D_D1.D_F7", "no time"};
    if (!day_tenths_km(day.Distance))
        return UnreadField{"D_D1.D_F8", "no number"};
    return std::nullopt;
}

std::optional<double> RecordFigures::of(RecordField field) const
{
    if (field == RF_KM)
        return tenths_km / 10.0;
    if (field == RF_KM_PER_LITRE)
        return km_per_litre;
    for (const auto& [whole, figure] : whole_figures)
        if (whole == field)
            return this->*figure;
    return std::nullopt;
}

std::optional<RecordRow> CAL_RECORD_DATA(const DayRecord& day, const Car& car, const StatisticsRequest& request,
                                         const Cls_Config& config)
{
    const Criteria criteria = config.criteria();
    const DayFigures day_figures = day.figures(over_speed_minutes(day.Sec_Data, report_speed_limit(car, criteria)));
    const std::optional<int> mark = evaluation_mark(day_figures, criteria);
    const std::optional<QString> start = day_time(day.StartTime), end = day_time(day.EndTime);
    if (!day_figures.distance_tenths_km || !mark || !start || !end)
        return std::nullopt;
    const int driving = driving_minutes(minute_speeds(day.Sec_Data), config.NonDrive_Minutes);
    const int stopped = std::max(0, length_in_minutes(day, *start, *end) - driving);
    const RecordFigures figures{
        .driving_minutes = driving,
        .stopped_minutes = stopped,
        .total_minutes = driving + stopped,
        .tenths_km = *day_figures.distance_tenths_km,
        .km_per_litre = fuel_rate(car.fuel_rate),
        .over_speed_minutes = day_figures.over_speed_minutes,
        .accelerations = day_figures.sudden_accelerations,
        .brakings = day_figures.sudden_brakings,
        .long_over_speeds = day_figures.long_over_speeds,
        .over_revving = 0,
        .mark = *mark,
        .period_days = request.kind == ST_CAR_TOTAL
                           ? static_cast<int>(request.scope.period.begin.daysTo(request.scope.period.end) + 1)
                           : 0,
    };
    PrintRow row{minutes_per_day, day.CarCode, day.DriveCode, stamp(day.StartDay, *start, request.kind)};
    row.set(RF_END, stamp(day.EndDay, *end, request.kind));
    for (const auto& [field, figure] : whole_figures)
        row.set(field, QString::number(figures.*figure));
    row.set(RF_KM, number_text(figures.tenths_km / 10.0));
    row.set(RF_KM_PER_LITRE, fuel_rate_text(car, figures.km_per_litre, request.kind));
    row.set(RF_PACK_SERIAL, day.SysSerialNumber);
    row.set(RF_MACHINE_NUMBER, day.SysMachineNum);
    if (request.kind == ST_CAR_TOTAL)
        row.set(RF_PERIOD_DAYS, QString::number(figures.period_days));
    return RecordRow{std::move(row), figures};
}

} // namespace fenro
