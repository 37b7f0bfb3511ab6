#pragma once

#include "graph/graph_layout.h"
#include "platform/drawing/surface.h"
#include "tripdb/records.h"
#include "tripdb/samples.h"

#include <array>

namespace fenro {

/// The seconds across the grid, and the km/h up it.
inline constexpr int BX_Count = 70;
inline constexpr int BY_Count = 200;
/// The second of the grid on which the braking lies.
inline constexpr int braking_second = 60;
inline constexpr int brakings_per_day = 4;
/// In seconds of the grid.
inline constexpr double braking_bar_width = 0.25;

/// A sudden braking as it was drawn.
struct BrakingGraph {
    /// MMDDhhmmss as it is stored, which may be cut short, empty or no time at all.
    QString Quick_Brack_Date;
    /// The seconds 1 to 60; empty where the recorder had no reading.
    std::array<Reading, braking_second> QB_Speed = [] {
        std::array<Reading, braking_second> speeds;
        speeds.fill(0);
        return speeds;
    }();

    double BLeft = 0;
    double BTop = 0;
    double BRight = 0;
    double BBottom = 0;
    /// The left edge of the grid: second 0.
    double BX2 = 0;
    /// The middle of the label area.
    double BX1 = 0;
    double BY1 = 0;
    /// The width of a second, and the height of 1 km/h.
    double BX_Gap = 0;
    double BY_Gap = 0;

    double x_of(int second) const { return BX2 + second * BX_Gap; }
    /// 0 outside the trace and for a second without a reading.
    int QB_Speed_Search(int second) const;
    /// The same, as the boxes show it: no text for a second without a reading.
    QString QB_Speed_Text(int second) const;
    /// Where a window's cursor starts: the x of second 1, when that has a speed.
    std::optional<double> QB_Current_Point() const;
    /// Whether a bar is drawn for any second.
    bool has_bars() const;
};

/// Draws event 1 to 4 of the day, with its time as it stands; nothing at all when the day has no traces. `Line_Base` is
/// the x of a window's cursor, which is marked with a blue line if it lies on the grid.
BrakingGraph Quick_Brack_Graph(const DayRecord& day, int event, Surface& surface,
                               Out_Direction target = Out_Direction::Screen, std::optional<double> Line_Base = {});

} // namespace fenro
