/*
 * Turns a day's counts into a mark and the mark into its stored text.
 */
#include "tripdb/marks.h"

#include "common/digit_texts.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace fenro {

std::optional<int> evaluation_mark(const DayFigures& day, const Criteria& criteria)
{
    if (criteria.standard_distance_km == 0)
        return 0;
    if (!day.distance_tenths_km)
        return std::nullopt;

    // The factor 1.0 makes each product floating-point, so large counts cannot overflow an int.
    double deductions = 1.0 * day.over_speed_minutes * criteria.per_over_speed_minute +
                        1.0 * day.sudden_accelerations * criteria.per_sudden_acceleration +
                        1.0 * day.sudden_brakings * criteria.per_sudden_braking +
                        1.0 * day.long_over_speeds * criteria.per_long_over_speed;
    // With 100 standard marks per 100 km, deductions of 30 over 200 km become 30 * 100 * 10 / 2000
    // = 15, and the mark is 85. A distance of 0 leaves them unscaled.
    if (const qint64 tenths_km = *day.distance_tenths_km; tenths_km != 0) // dividing last keeps an exact half exact
        deductions = deductions * criteria.standard_distance_km * 10 / tenths_km;
    return static_cast<int>(std::clamp<double>(std::round(criteria.standard_marks - deductions), 0, INT_MAX));
}

QString mark_text(int mark)
{
    return mark == 0 ? "0" : zero_filled(mark, 3);
}

QString mark_text(std::optional<int> mark)
{
    return mark ? mark_text(*mark) : QString();
}

} // namespace fenro
