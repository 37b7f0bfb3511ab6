/*
 * Keeps texts apart by measuring them on the surface before they are drawn, so results depend on
 * its fonts and scale.
 */
#include "graph/labels.h"

#include <algorithm>

namespace fenro {

void Labels::add(const DrawnText& label)
{
    const QRectF room = label_room(surface_, label);
    if (std::ranges::any_of(taken_, [&](const QRectF& other) { return other.intersects(room); }))
        return;
    // Only a drawn label takes up room; one left out does not block those after it.
    taken_.push_back(room);
    surface_.text(label.at, label.text, label.font, label.anchor);
}

QRectF label_room(const Surface& surface, const DrawnText& label)
{
    const QRectF bounds = surface.bounds(label);
    const double gap = surface.text_width("0", label.font) / 4;
    const double leading = bounds.height() / 10; // digits fill only the middle of their line
    return bounds.adjusted(-gap, leading, gap, -leading);
}

int label_stride(double size, double pitch)
{
    // A size of 25 on a pitch of 10 gives 5, as 2 * 10 is too small. The 20 below is returned even
    // if it does not suffice.
    for (const int stride : {1, 2, 5, 10})
        if (stride * pitch >= size)
            return stride;
    return 20;
}

void draw_title(Surface& surface, const QRectF& cell, const QString& title, Font font)
{
    constexpr double smallest_share = 0.8;
    const qsizetype blank = title.lastIndexOf(' ');
    if (blank < 0 || smallest_share * surface.text_width(title, font) <= cell.width()) {
        surface.text_within(cell, title, font);
        return;
    }
    // Two lines must fit the height: a cell of 30 and lines of 20 give 0.75. The half line is
    // measured after this, at the new size.
    font.points *= std::min(1.0, cell.height() / (2 * surface.text_height(font)));
    const double half_line = surface.text_height(font) / 2;
    surface.text_within(cell.translated(0, -half_line), title.left(blank), font);
    surface.text_within(cell.translated(0, half_line), title.mid(blank + 1), font);
}

} // namespace fenro
