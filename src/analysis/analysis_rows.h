#pragma once

#include "analysis/print_table.h"
#include "tripdb/records.h"

// The rows that one day gives each analysis. A pack's rows end with the pack's and the recorder's serial numbers,
// which those of a memory card (_USB) lack.
namespace fenro {

/// How an analysis lays its items out from D_F4 on.
struct RowShape {
    int items;
    int fields_per_item;

    constexpr int value_count() const { return items * fields_per_item; }
};

/// hh:mm, speed.
inline constexpr RowShape over_speed_shape{6, 2};
/// hh:mm:ss, speed before, speed after.
inline constexpr RowShape event_shape{3, 3};
/// Start hh:mm, end hh:mm.
inline constexpr RowShape long_over_speed_shape{5, 2};
/// Kilometres, slowest band first.
inline constexpr RowShape speed_band_shape{12, 1};

/// The minutes above the day's limit, each timed by its end. A day without any gets one item of no time and speed 0.
PrintRows CAL_TIME_SPEED(const DayRecord& day);
PrintRows CAL_TIME_SPEED_USB(const DayRecord& day);

/// The events in time order, but for those with a time or a speed of zero. A speed without a reading is an empty text.
/// A day without any gets no row.
PrintRows CAL_QUICK_BRAKE(const DayRecord& day);
PrintRows CAL_QUICK_BRAKE_USB(const DayRecord& day);
PrintRows CAL_QUICK_ACCEL_USB(const DayRecord& day);

/// The periods in stored order. A day without any gets one item of two empty times.
PrintRows CAL_LONG_OVER(const DayRecord& day);

/// One row, or none for a day whose band text cannot be read, which is reported as a failure of the day.
PrintRows CAL_SPEED_DIST(const DayRecord& day);
PrintRows CAL_SPEED_DIST_USB(const DayRecord& day);

/// The kilometres of speed-band rows, summed band by band.
struct BandDistances {
    std::array<double, speed_band_shape.items> km{};

    double total_km() const;
    /// In percent of the total; 0 when nothing was driven.
    double share(int band) const;
};

BandDistances band_distances(const PrintRows& rows);

} // namespace fenro
