/*
 * Computes the A4 geometry in points and turns it into pixels only when a page is painted.
 */
#include "platform/drawing/document.h"

#include "platform/drawing/painting.h"

#include <QPageSize>

namespace fenro {

QSizeF paper_size(Orientation orientation)
{
    const QSizeF upright = QPageSize::sizePoints(QPageSize::A4);
    return orientation == Orientation::Portrait ? upright : upright.transposed();
}

QRectF printable_area(Orientation orientation)
{
    // 10 mm are about 28.35 points, so an upright sheet of 595 x 842 leaves about 538.3 x 785.3.
    constexpr double margin = 10 * 72 / 25.4;
    return QRectF({}, paper_size(orientation)).adjusted(margin, margin, -margin, -margin);
}

void paint(const Page& page, QPainter& painter, double pixels_per_point)
{
    // At 300 dots per inch this makes 1.5 pixels.
    constexpr double hairline_points = 0.36;
    const QRectF area = printable_area(page.orientation);
    paint(page.surface, painter,
          {.area = {area.topLeft() * pixels_per_point, area.size() * pixels_per_point},
           .pixels_per_point = pixels_per_point,
           .thin_line = hairline_points * pixels_per_point});
}

} // namespace fenro
