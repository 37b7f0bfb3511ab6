#pragma once

#include "platform/drawing/surface.h"

#include <vector>

// Fonts do not scale with a graph, and words differ in length between the languages. These keep labels apart.
namespace fenro {

/// Half a line below the point, and centred on it.
inline constexpr Anchor below_axis{0.5, -0.5};

/// The labels of an axis. Add the ones that matter most first.
class Labels {
public:
    explicit Labels(Surface& surface) : surface_(surface) {}

    /// Draws the label unless it would touch an earlier one.
    void add(const DrawnText& label);

private:
    Surface& surface_;
    std::vector<QRectF> taken_;
};

/// The room that a label needs to stand clear of its neighbours.
QRectF label_room(const Surface& surface, const DrawnText& label);

/// 1 when labels of that size fit on lines `pitch` apart; otherwise every how many lines to label: 2, 5, 10 or 20.
int label_stride(double size, double pitch);

/// Centres a title in `cell`. One that is much too wide is broken in two, and what is still too large is set smaller.
void draw_title(Surface& surface, const QRectF& cell, const QString& title, Font font);

} // namespace fenro
