/*
 * Appends drawing calls to a recording in logical units and measures texts in those same units.
 * Fonts are sized in points, so measuring converts through the ratio of the surface's scale to its
 * size in points; a changed size alters later measurements but not recorded items.
 */
#include "platform/drawing/surface.h"

#include "platform/drawing/typesetting.h"

namespace fenro {

void Surface::line(QPointF from, QPointF to, const Pen& pen)
{
    recording_.emplace_back(DrawnLine{from, to, pen});
}

void Surface::polyline(QPolygonF points, const Pen& pen)
{
    recording_.emplace_back(DrawnPolyline{std::move(points), pen});
}

void Surface::box(QPointF corner, QPointF opposite, const Pen& pen, const Fill& fill)
{
    recording_.emplace_back(DrawnBox{QRectF(corner, opposite).normalized(), pen, fill});
}

void Surface::filled_box(QPointF corner, QPointF opposite, Colour colour)
{
    box(corner, opposite, {colour}, {colour});
}

void Surface::text(QPointF at, const QString& text, const Font& font, Anchor anchor)
{
    if (!text.isEmpty())
        recording_.emplace_back(DrawnText{at, text, font, anchor});
}

void Surface::text_within(const QRectF& cell, const QString& text, Font font, Anchor anchor)
{
    constexpr double smallest_share = 0.7;
    // The anchor picks a spot in the cell here and the matching spot of the text later, so {1,
    // 0.5} aligns right edges.
    const QPointF at = cell.topLeft() + QPointF(anchor.x * cell.width(), anchor.y * cell.height());
    const double room = cell.width() * size_in_points_.width() / scale_width();
    const double needed = typesetting::width_in_points(text, font);
    const double share = needed > room ? room / needed : 1;
    // Shrinks before eliding, as the cut must be measured at the final size. With 50 points of
    // room, a text needing 62.5 has share 0.8 and goes from 10 to 8 points; one needing 100 stops
    // at 7 points and is cut to 50.
    font.points *= std::max(share, smallest_share);
    this->text(at, share < smallest_share ? typesetting::elided(text, font, room) : text, font, anchor);
}

double Surface::text_width(const QString& text, const Font& font) const
{
    return typesetting::width_in_points(text, font) * scale_width() / size_in_points_.width();
}

double Surface::text_height(const Font& font) const
{
    return typesetting::line_height * font.points * scale_height() / size_in_points_.height();
}

QRectF Surface::bounds(const DrawnText& text) const
{
    const QSizeF size(text_width(text.text, text.font), text_height(text.font));
    return {text.at - QPointF(text.anchor.x * size.width(), text.anchor.y * size.height()), size};
}

} // namespace fenro
