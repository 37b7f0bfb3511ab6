#pragma once

#include "common/config.h"

#include <QSizeF>

#include <optional>

// The plot that the day graph and the per-second graph share, in the units of the surface that it is laid out for.
namespace fenro {

/// What a graph is drawn for.
enum class Out_Direction {
    Screen = 0,
    /// Among other things on a printed page.
    InsidePage = 1,
    FullPage = 2,
};

/// The stretch shown across the plot: in hours on the day graph, in minutes on the per-second graph.
struct Zoom {
    int Zoom_Type; ///< its length, above 0
    int Zoom_Time;
    int Zoom_ETime;

    int first_sample() const { return Zoom_Time * 60; }
    /// The sample on the right edge.
    int end_sample() const { return Zoom_ETime * 60; }
    bool operator==(const Zoom&) const = default;
};

inline constexpr Zoom whole_day{24, 0, 24};
inline constexpr Zoom whole_hour{60, 0, 60};

/// How a day or an hour is to be drawn.
struct GraphView {
    Out_Direction target = Out_Direction::Screen;
    /// Everything, when left out.
    std::optional<Zoom> zoom;
    /// The x of a window's cursor. It is marked with a dashed red line if it lies on the plot.
    std::optional<double> Line_Base;
};

/// The height of the distance band, in steps of Graph_Y_Step.
inline constexpr int Graph_Band_Units = 20;
/// The RPM between two grid lines.
inline constexpr int Graph_Rpm_Step = 500;

/// From the top, the bands are: operation status, engine speed (of no height without a sensor), speed, distance.
struct GraphLayout {
    Out_Direction target = Out_Direction::Screen;
    Zoom zoom = whole_day;
    /// 24 hours or 60 minutes.
    int whole_span = 0;
    int Graph_Max_Speed = 0;
    /// 0 without a sensor.
    int Graph_Max_Rpm = 0;

    /// The left edge of the label column, which reaches to the plot.
    double Graph_Label_X = 0;
    double Graph_Left = 0;
    double Graph_Right = 0;

    double Graph_Top = 0;
    double Graph_Status_Base = 0;
    double Graph_Speed_Top = 0;
    double Graph_Speed_Base = 0;
    double Graph_Bottom = 0;

    /// The width of a sample when everything is shown; a whole number.
    double Graph_X_Step = 0;
    /// The height of 1 km/h.
    double Graph_Y_Step = 0;

    /// The width of a sample at the zoom.
    double sample_width() const { return whole_span / zoom.Zoom_Type * Graph_X_Step; }
    double status_middle() const { return (Graph_Top + Graph_Status_Base) / 2; }
    bool spans(double x) const { return x >= Graph_Left && x <= Graph_Right; }

    /// A sample outside the zoom falls outside the plot.
    double Make_X(int sample) const;
    // A value beyond the top of its band stops there.
    double Make_Y(int speed) const;
    /// The band is 10 km high.
    double Make_Y_D(int km) const;
    double Make_Y_R(int hundreds_of_rpm) const;
};

/// Lays the 1440 minutes of a day out on a surface of that scale.
GraphLayout Graph_Init(QSizeF scale, const Cls_Config& config, const GraphView& view = {});
/// The same for the 3600 seconds of an hour.
GraphLayout Graph_Init_360(QSizeF scale, const Cls_Config& config, const GraphView& view = {});

} // namespace fenro
