#pragma once

#include "platform/drawing/surface.h"
#include "print/print_job.h"

#include <span>
#include <vector>

namespace fenro {

/// The units of the daily report's pages. The day graph steps by whole units, so its width on the form hangs on these.
inline constexpr QSizeF form_scale{10365, 3975};

/// An area between two horizontal lines and two column stops of a sheet. Fractions lie between them.
struct Cell {
    double top;
    double bottom;
    double left;
    double right;
};

/// Row 1 lies between lines 0 and 1.
constexpr Cell in_row(int row, double left, double right)
{
    return {row - 1.0, row + 0.0, left, right};
}

/// A page that is addressed by lines and column stops.
class FormSheet {
public:
    /// Landscape: lines 0 to 30; stops 0 to 9 in the left half and, after a narrow gap, 10 to 18 in the right.
    static FormSheet form(Printout& printout);
    /// Portrait: lines 0 to 42, stops 0 to 8.
    static FormSheet attachment(Printout& printout);

    Surface& surface() { return surface_; }
    QPointF point(double stop, double line) const;
    QRectF area(const Cell& cell) const { return {point(cell.left, cell.top), point(cell.right, cell.bottom)}; }

    /// Rules each of the lines from the cell's top to its bottom.
    void rule_across(const Cell& cell);
    void rule_down(double stop, double top, double bottom, const Pen& pen = {});

    /// The text stands at the `anchor` of the cell, in its own size and on one line, also where it is wider than the
    /// cell. Only where it would then run over another text or across a rule does it keep to the cell, wrapped or in
    /// smaller type. It is set by settle().
    void put(const Cell& cell, const QString& text, const Font& font = serif(8), Anchor anchor = anchor::centre);
    /// The same in a room of the page's own units.
    void put_in(const QRectF& room, const QString& text, const Font& font, Anchor anchor);
    /// Sets the texts that were put, once all else on the page is drawn: what they might run over. A page is not
    /// finished before it is called.
    void settle();

private:
    struct Wish {
        QRectF room;
        /// In its own size, on one line.
        DrawnText whole;
    };

    /// Whether the wish would run over one of the `texts` but its own, or across a rule.
    bool in_the_way(const Wish& wish, std::span<const QRectF> texts, size_t own_text) const;

    struct Axis {
        double origin;
        double spacing;

        double at(double index) const { return origin + index * spacing; }
    };

    FormSheet(Surface& surface, Axis lines, Axis left_stops, Axis right_stops)
        : surface_(surface), lines_(lines), left_stops_(left_stops), right_stops_(right_stops)
    {
    }

    Surface& surface_;
    Axis lines_;
    Axis left_stops_;
    Axis right_stops_;
    std::vector<Wish> wishes_;
};

} // namespace fenro
