/*
 * Replays a surface's recorded items onto a painter in their recorded order, so later items cover
 * earlier ones. A visitor with an overload for each kind of item maps surface units to pixels.
 * Lines and boxes are snapped to whole pixels, while texts are drawn at a reference size and
 * zoomed. Texts replace the painter's transform and then reset it, so the painter must arrive
 * without one of its own.
 */
#include "platform/drawing/painting.h"

#include "platform/drawing/typesetting.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fenro {
namespace {

constexpr double hatch_spacing_points = 6;

class Playback {
public:
    // Width and height are stretched separately. A scale 200 wide on an area 600 pixels wide that
    // starts at 50 puts x = 100 at 350.
    Playback(QSizeF scale, QPainter& painter, const Viewport& viewport)
        : painter_(painter), viewport_(viewport),
          to_pixels_(viewport.area.width() / scale.width(), 0, 0, viewport.area.height() / scale.height(),
                     viewport.area.left(), viewport.area.top())
    {
    }

    void operator()(const DrawnLine& line)
    {
        const QLineF pixels(snapped(line.from, line.pen), snapped(line.to, line.pen));
        // Judged after snapping, since a nearly level line may have become level and then needs no
        // smoothing.
        take(line.pen, pixels.dx() != 0 && pixels.dy() != 0);
        painter_.drawLine(pixels);
    }

    void operator()(const DrawnPolyline& polyline)
    {
        QPolygonF pixels = polyline.points;
        for (QPointF& point : pixels)
            point = snapped(point, polyline.pen);
        pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end()); // a piece of no length leaves a blot
        take(polyline.pen, true);
        // Dashes need the whole curve in one call, because the pattern would start afresh with
        // each piece.
        if (painter_.paintEngine()->type() != QPaintEngine::Raster || polyline.pen.style != LineStyle::Solid) {
            painter_.drawPolyline(pixels);
            return;
        }
        // Filling the outline of one long, thick, jagged curve is many times slower than drawing its pieces.
        for (qsizetype i = 1; i < pixels.size(); ++i)
            painter_.drawLine(pixels[i - 1], pixels[i]);
    }

    void operator()(const DrawnBox& box)
    {
        const QRectF pixels(snapped(box.area.topLeft(), box.pen), snapped(box.area.bottomRight(), box.pen));
        // Hatching comes first, so that the outline covers the ends of its strokes; it also sets
        // its own pen, which the next step replaces.
        if (box.fill.style == FillStyle::Hatched)
            hatch(pixels, {box.fill.colour});
        take(box.pen, false);
        painter_.setBrush(box.fill.style == FillStyle::Solid ? QBrush(to_qcolor(box.fill.colour)) : QBrush());
        painter_.drawRect(pixels);
    }

    void operator()(const DrawnText& text)
    {
        using namespace typesetting;
        const double size = text.font.points * viewport_.pixels_per_point;
        const double width =
            text.anchor.x == 0 ? 0 : width_in_points(text.text, text.font) * viewport_.pixels_per_point;
        // With a width of 80 pixels, an anchor of 0.5 starts the text 40 pixels to the left of its
        // point.
        const QPointF start =
            to_pixels_.map(text.at) + QPointF(-text.anchor.x * width, (baseline - text.anchor.y * line_height) * size);
        const double zoom = size / reference_pixels;
        painter_.setTransform({zoom, 0, 0, zoom, std::round(start.x()), std::round(start.y())});
        painter_.setFont(reference_font(text.font));
        painter_.setPen(to_qcolor(text.font.colour));
        painter_.drawText(QPointF(), text.text);
        painter_.resetTransform();
    }

private:
    // Never below one pixel: with a thin line of 0.48 pixels, a pen of width 1 rounds to 0 and is
    // raised to 1.
    int thickness(const Pen& pen) const { return std::max(1, qRound(pen.width * viewport_.thin_line)); }

    /// A line of odd thickness runs through the middle of pixels, one of even thickness between them.
    QPointF snapped(QPointF point, const Pen& pen) const
    {
        // A coordinate of 10.7 becomes 11 for an even thickness and 10.5 for an odd one.
        const QPointF exact = to_pixels_.map(point);
        if (thickness(pen) % 2 == 0)
            return {std::round(exact.x()), std::round(exact.y())};
        return {std::floor(exact.x()) + 0.5, std::floor(exact.y()) + 0.5};
    }

    void take(const Pen& pen, bool slanted)
    {
        QPen stroke(to_qcolor(pen.colour), thickness(pen), Qt::SolidLine, Qt::SquareCap,
                    slanted ? Qt::RoundJoin : Qt::MiterJoin);
        if (pen.style != LineStyle::Solid) {
            // Square caps would lengthen each dash by half the thickness at both ends and eat into
            // the gaps. The pattern counts in pen widths, so 9 and 4 at thickness 2 are 18 and 8
            // pixels.
            stroke.setCapStyle(Qt::FlatCap);
            stroke.setDashPattern(pen.style == LineStyle::Dashed ? QList<qreal>{9, 4} : QList<qreal>{2, 3});
        }
        painter_.setPen(stroke);
        painter_.setRenderHint(QPainter::Antialiasing, slanted);
    }

    /// The strokes lie on one grid, so they run on through neighbouring boxes.
    void hatch(const QRectF& area, const Pen& pen)
    {
        const double spacing = hatch_spacing_points * viewport_.pixels_per_point;
        take(pen, true);
        // Along a rising stroke x + y is constant.
        const double first = std::ceil((area.left() + area.top()) / spacing) * spacing;
        for (double sum = first; sum < area.right() + area.bottom(); sum += spacing) {
            // Clips the stroke to the box. With x from 10 to 50, y from 15 to 35 and a sum of 60,
            // it runs from (25, 35) to (45, 15).
            const double left = std::max(area.left(), sum - area.bottom());
            const double right = std::min(area.right(), sum - area.top());
            painter_.drawLine(QLineF(left, sum - left, right, sum - right));
        }
    }

    QPainter& painter_;
    const Viewport& viewport_;
    QTransform to_pixels_;
};

} // namespace

void paint(const Surface& surface, QPainter& painter, const Viewport& viewport)
{
    // Gives the caller back its pen, brush, font, hints and transform, all of which the playback
    // may change.
    painter.save();
    Playback playback(surface.scale(), painter, viewport);
    for (const Drawn& item : surface.recording())
        std::visit(playback, item);
    painter.restore();
}

} // namespace fenro
