#pragma once

#include "common/config.h"

namespace fenro {

/// What a day is scored on.
struct DayFigures {
    int over_speed_minutes = 0;
    int sudden_accelerations = 0;
    int sudden_brakings = 0;
    int long_over_speeds = 0;
    qint64 distance_tenths_km = 0;
};

/// Standard marks less the day's deductions, scaled to the standard distance; never below 0.
int evaluation_mark(const DayFigures& day, const Criteria& criteria);

/// The mark as D_D1.D_F16 holds it: "085", "1000" or "0".
QString mark_text(int mark);

} // namespace fenro
