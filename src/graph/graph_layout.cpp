/*
 * Splits a surface into the bands of a graph and turns samples and readings into points on it.
 * Graph_Init and Graph_Init_360 differ only in the whole span they hand to lay_out, which settles
 * the edges and the size of a step each way. The Make_ methods work from these stored figures
 * alone, so a layout fits only the scale it was made with.
 */
#include "graph/graph_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fenro {
namespace {

constexpr int status_units = 20;
constexpr double rpm_per_unit = Graph_Rpm_Step / 10.0;

struct Proportions {
    double width;   ///< of the surface's width
    double label_x; ///< of the graph's width
    double top;     ///< this and the next, of the surface's height
    double bottom;
};

/// By Out_Direction.
constexpr std::array<Proportions, 3> proportions = {{
    {1, 0.005, 0.05, 0.9},
    {0.8, 0.0635, 0.644, 0.644 + 0.93 * 0.355},
    {1, 0.01, 0.2 * 0.88, 0.9 * 0.88},
}};

GraphLayout lay_out(QSizeF scale, const Cls_Config& config, const GraphView& view, Zoom whole)
{
    const Proportions& share = proportions.at(static_cast<int>(view.target));
    // The settings are read into these ranges; settings made up otherwise are held to them, so that no axis has
    // more grid lines than a graph can draw.
    const auto within = [](int figure, FigureRange range) { return std::clamp(figure, range.lowest, range.highest); };
    GraphLayout layout{.target = view.target,
                       .zoom = view.zoom.value_or(whole),
                       .whole_span = whole.Zoom_Type,
                       .Graph_Max_Speed = within(config.Graph_Max_Speed, speed_axis_tops),
                       .Graph_Max_Rpm = config.C_RPM ? within(config.Graph_Max_Rpm, rpm_axis_tops) : 0};

    const double width = std::trunc(share.width * scale.width());
    layout.Graph_Label_X = std::trunc(share.label_x * width);
    layout.Graph_Left = std::trunc(0.14 * width);
    // Cut to a whole number, and Graph_Right then follows from it: a day on a screen 10000 wide
    // gives 8595 / 1440, about 5.97, so 5 and a right edge at 8600. It depends on the whole span,
    // not the zoom, so zooming leaves the edges in place.
    layout.Graph_X_Step = std::trunc((std::trunc(0.9995 * width) - layout.Graph_Left) / whole.end_sample());
    layout.Graph_Right = layout.Graph_Left + layout.Graph_X_Step * whole.end_sample();

    const double rpm_units = layout.Graph_Max_Rpm / rpm_per_unit;
    layout.Graph_Top = share.top * scale.height();
    layout.Graph_Bottom = share.bottom * scale.height();
    // Tops of 120 km/h and 3000 RPM share the height among 20 + 60 + 120 + 20 = 220 steps.
    layout.Graph_Y_Step = (layout.Graph_Bottom - layout.Graph_Top) /
                          (status_units + rpm_units + layout.Graph_Max_Speed + Graph_Band_Units);
    layout.Graph_Status_Base = layout.Graph_Top + status_units * layout.Graph_Y_Step;
    layout.Graph_Speed_Top = layout.Graph_Status_Base + rpm_units * layout.Graph_Y_Step;
    layout.Graph_Speed_Base = layout.Graph_Speed_Top + layout.Graph_Max_Speed * layout.Graph_Y_Step;
    return layout;
}

} // namespace

double GraphLayout::Make_X(int sample) const
{
    return sample == 0 ? Graph_Left : Graph_Left + sample_width() * (sample - zoom.first_sample());
}

double GraphLayout::Make_Y(int speed) const
{
    // y grows downwards, so the larger value is the lower point and the band's top acts as a
    // ceiling.
    return std::max(Graph_Speed_Base - speed * Graph_Y_Step, Graph_Speed_Top);
}

double GraphLayout::Make_Y_D(int km) const
{
    return std::max(Graph_Bottom - 2 * km * Graph_Y_Step, Graph_Speed_Base);
}

double GraphLayout::Make_Y_R(int hundreds_of_rpm) const
{
    // A hundred RPM is two steps high. Without a sensor both edges coincide, and readings land on
    // that line.
    return std::max(Graph_Speed_Top - 100 * hundreds_of_rpm / rpm_per_unit * Graph_Y_Step, Graph_Status_Base);
}

GraphLayout Graph_Init(QSizeF scale, const Cls_Config& config, const GraphView& view)
{
    return lay_out(scale, config, view, whole_day);
}

GraphLayout Graph_Init_360(QSizeF scale, const Cls_Config& config, const GraphView& view)
{
    return lay_out(scale, config, view, whole_hour);
}

} // namespace fenro
