#include "evaluation/over_speed.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "texts/standard.h"
#include "tripdb/samples.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace fenro {
namespace {

/// The band above the exact ones ends below this speed, in km/h.
constexpr int implausible_speed = 140;
constexpr const char* distance_unit = "km";

QString time_text(qint64 minutes)
{
    return QString::number(minutes / 60) + ':' + zero_filled(minutes % 60, 2);
}

/// The minutes over the standard speed, as every count of over-speed minutes takes them, each in the band of its speed.
void add_day(OverSpeed& sum, QAnyStringView speed_text, const MinuteValues& metres, int standard_speed)
{
    const OverSpeedMinutes over = over_speeds(speed_text, standard_speed);
    const MinuteValues speeds = minute_speeds(speed_text);
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        const int band = std::min(speeds[minute] - standard_speed - 1, OverSpeed::exact_bands);
        if (!over[minute] || (band == OverSpeed::exact_bands && speeds[minute] >= implausible_speed))
            continue;
        ++sum.minutes[band];
        sum.metres += metres[minute];
    }
}

/// The speeds of the exact bands, then the last of them again with `and_above`.
QStringList band_names(int standard_speed, const QString& and_above)
{
    QStringList names;
    for (int band = 1; band <= OverSpeed::exact_bands; ++band)
        names << QString::number(standard_speed + band);
    return names + QStringList{names.last() + and_above};
}

} // namespace

OverSpeed& OverSpeed::operator+=(const OverSpeed& other)
{
    std::ranges::transform(minutes, other.minutes, minutes.begin(), std::plus());
    metres += other.metres;
    return *this;
}

QStringList OverSpeed::texts() const
{
    QStringList cells;
    for (const qint64 band : minutes)
        cells << time_text(band);
    return cells << time_text(std::reduce(minutes.begin(), minutes.end()))
                 << number_text(metres / 1000.0) + distance_unit;
}

std::optional<OverSpeed> OverSpeed_Car(Database& database, const QString& car, const Month& month, int standard_speed)
{
    // The range of keys finds the car's days; the "+" keeps the date index, which lists every car, out of the search.
    constexpr const char* sql = R"(
        SELECT speeds.D_F5, distances.D_F2 FROM D_D3 AS speeds LEFT JOIN D_D7 AS distances USING (D_F1)
        WHERE speeds.D_F1 BETWEEN ?1 AND ?1 || char(0x10FFFF) AND substr(speeds.D_F1,1,4) = ?1
          AND +substr(speeds.D_F1,-6) BETWEEN ?2 AND ?3)";

    std::optional<OverSpeed> sum;
    for (Recordset day = database.query(sql, {car, month.first_day(), month.last_day()}); day.next();)
        add_day(sum ? *sum : sum.emplace(), day.bytes(0), minute_metres(day.bytes(1)), standard_speed);
    if (sum) // a card counts single metres, but distances are told in tenths of a km
        sum->metres = round_half_even(sum->metres / 100.0) * qint64{100};
    return sum;
}

QStringList OverSpeedAnalysis::headings(const QString& and_above) const
{
    QStringList bands = band_names(standard_speed, and_above);
    bands.first() += "km/h";
    return QStringList{Text::Sequence, Text::CarCode} + bands + QStringList{Text::Subtotal, Text::DrivingDistance};
}

QStringList OverSpeedAnalysis::total_headings() const
{
    return QStringList{""} + band_names(standard_speed, "-") + QStringList{Text::MonthlyTotal, Text::DrivingDistance};
}

Workbook OverSpeedAnalysis::workbook() const
{
    std::vector<SheetColumn> columns =
        sheet_columns(headings(Text::AndAbove), {CellKind::Number, CellKind::Text, CellKind::Duration});
    columns.back().kind = CellKind::Number;
    columns.back().unit = distance_unit;

    Workbook book({.name = "oversp",
                   .title = Text::OverspeedDetailAnalysis,
                   .labels = {{"A2", Text::YearMonth}},
                   .heading_row = 3,
                   .columns = columns});
    book.set("B2", month.text);
    book.append_list(rows);
    book.append({});
    book.append_texts(QStringList{Text::Subtotal, ""} + total.texts(), RowStyle::Total);
    return book;
}

OverSpeedAnalysis analyse_over_speed(Database& database, const QStringList& cars, const Month& month,
                                     int standard_speed)
{
    OverSpeedAnalysis analysis{month, standard_speed};
    for (const QString& car : cars) {
        if (const std::optional<OverSpeed> sum = OverSpeed_Car(database, car, month, standard_speed)) {
            analysis.rows << QStringList{QString::number(analysis.rows.size() + 1), car} + sum->texts();
            analysis.total += *sum;
        }
    }
    return analysis;
}

} // namespace fenro
