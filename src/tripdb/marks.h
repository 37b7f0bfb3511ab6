#pragma once

#include "common/config.h"

#include <optional>

namespace fenro {

/// What a day is scored on.
struct DayFigures {
    int over_speed_minutes = 0;
    int sudden_accelerations = 0;
    int sudden_brakings = 0;
    int long_over_speeds = 0;
    /// Nothing when the stored distance is no number.
    std::optional<qint64> distance_tenths_km = 0;
};

/// Standard marks less the day's deductions, scaled to the standard distance; never below 0. Nothing when the day's
/// distance is no number and the criteria scale by distance: such a day has no mark.
std::optional<int> evaluation_mark(const DayFigures& day, const Criteria& criteria);

/// The mark as D_D1.D_F16 holds it: "085", "1000" or "0".
QString mark_text(int mark);
/// The same, and the empty text for no mark.
QString mark_text(std::optional<int> mark);

} // namespace fenro
