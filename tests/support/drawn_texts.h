#pragma once

#include "platform/drawing/surface.h"

#include <QStringList>

#include <vector>

namespace fenro {

/// In the order in which they were drawn.
inline QStringList texts_of(const Surface& surface)
{
    QStringList texts;
    for (const DrawnText& text : surface.drawn<DrawnText>())
        texts << text.text;
    return texts;
}

/// The numbers of the scales left of `plot_left` whose middle lies strictly between two heights, from the top down.
inline QStringList numbers_between(const Surface& surface, double plot_left, double top, double bottom)
{
    QStringList numbers;
    for (const DrawnText& text : surface.drawn<DrawnText>()) {
        const QRectF bounds = surface.bounds(text);
        bool number = false;
        text.text.toInt(&number);
        if (number && bounds.right() <= plot_left && bounds.center().y() > top && bounds.center().y() < bottom)
            numbers << text.text;
    }
    return numbers;
}

/// The heights of the dotted lines from `plot_left` across the plot, strictly between two heights, from the top down.
inline std::vector<double> rulings_between(const Surface& surface, double plot_left, double top, double bottom)
{
    std::vector<double> heights;
    for (const DrawnLine& line : surface.drawn<DrawnLine>()) {
        const double y = line.from.y();
        if (line.pen.style == LineStyle::Dotted && line.from.x() == plot_left && line.to.y() == y && y > top + 0.01 &&
            y < bottom - 0.01)
            heights.push_back(y);
    }
    return heights;
}

} // namespace fenro
