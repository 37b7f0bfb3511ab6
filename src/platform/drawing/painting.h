#pragma once

#include "platform/drawing/surface.h"

class QPainter;

namespace fenro {

/// On a screen at 100%.
inline constexpr double screen_pixels_per_point = 96.0 / 72;

/// Where a surface lands on a device, all in the device's own pixels.
struct Viewport {
    QRectF area;
    double pixels_per_point = 1;
    /// The thickness of a pen of width 1.
    double thin_line = 1;
};

/// Plays a surface's recording back with every line on whole pixels. One unit of `painter` must be one pixel.
void paint(const Surface& surface, QPainter& painter, const Viewport& viewport);

} // namespace fenro
