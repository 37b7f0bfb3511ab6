/*
 * Estimates the fuel used on each recorded day of one date, as rows of texts for a table. One
 * query joins the day with its car's reference rate and its minute values; the litres are summed
 * minute by minute, and sudden accelerations and brakings add a fixed amount each. The headings
 * must keep the order of the texts in estimate_row.
 */
#include "fuel/estimate.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "fuel/mileage.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"
#include "tripdb/samples.h"

namespace fenro {
namespace {

constexpr double litres_per_sudden_event = 0.005;

// The left joins keep a day whose car or minute values have no row.
constexpr auto days_of_date = R"(
    SELECT day.D_F2 AS car, day.D_F3 AS driver, day.D_F8 AS distance, day.D_F10 AS accelerations,
           day.D_F11 AS brakings, S_D1.D_F10 AS reference, D_D7.D_F2 AS distances, D_D3.D_F5 AS speeds
    FROM D_D1 AS day
    LEFT JOIN S_D1 ON S_D1.D_F1 = day.D_F2
    LEFT JOIN D_D7 ON D_D7.D_F1 = day.D_F1
    LEFT JOIN D_D3 ON D_D3.D_F1 = day.D_F1
    WHERE substr(day.D_F1,-6) = ?
    ORDER BY day.D_F2 DESC, day.D_F1)";

double driving_litres(const Recordset& day)
{
    const double reference = Car{.fuel_rate = day.text("reference")}.km_per_litre();
    const MinuteValues metres = minute_metres(day.bytes("distances"));
    const MinuteValues speeds = minute_speeds(day.bytes("speeds"));

    double litres = 0;
    // At a reference of 4 km per litre, 1000 m in a minute at speed 60 take 1 / (4 * 0.9), about
    // 0.28 litres. A minute with speed 0 adds nothing, whatever its distance.
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (speeds[minute] > 0)
            litres += metres[minute] / 1000.0 / (reference * speed_factor(speeds[minute]));
    return litres;
}

QStringList estimate_row(int sequence, const Recordset& day)
{
    const std::optional<double> km = day_km(day.text("distance"));
    // 3 accelerations and 4 brakings give 7 * 0.005 = 0.035 litres, which the total includes.
    const double excess =
        (whole_count_of(day.text("accelerations")) + whole_count_of(day.text("brakings"))) * litres_per_sudden_event;
    const double litres = driving_litres(day) + excess;
    return {QString::number(sequence),
            day.text("car"),
            day.text("driver"),
            km ? number_text(*km) : QString(),
            format_number(litres, "#0.00"),
            format_number(excess, "#0.000"),
            km && litres > 0 ? format_number(*km / litres, "#0.0") : QString()};
}

} // namespace

double speed_factor(int speed)
{
    // Falls evenly from 1.0 at 86 to 0.9 at 96. This must come before the table, whose last band
    // would give these speeds 0.8.
    if (speed >= 86 && speed <= 96)
        return 0.9 + 0.01 * (96 - speed);
    constexpr struct {
        int up_to;
        double factor;
    } bands[] = {{19, 0.7}, {39, 0.8}, {59, 0.85}, {70, 0.9}, {85, 1.0}, {109, 0.8}};
    for (const auto& band : bands)
        if (speed <= band.up_to)
            return band.factor;
    return 0.9;
}

QStringList estimate_headings()
{
    return {Text::Sequence,      Text::CarCode,     Text::DriverCode, "주행거리(km)",
            "연료소모량(liter)", "과소모량(liter)", "연비(km/liter)"};
}

QList<QStringList> estimate_rows(Database& database, QDate date)
{
    QList<QStringList> rows;
    for (Recordset day = database.query(days_of_date, {ymd6(date)}); day.next();)
        rows << estimate_row(rows.size() + 1, day);
    return rows;
}

} // namespace fenro
