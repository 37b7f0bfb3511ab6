#pragma once

#include "platform/drawing/style.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace fenro {

inline constexpr double twips_per_point = 20;

struct DrawnLine {
    QPointF from;
    QPointF to;
    Pen pen;

    bool operator==(const DrawnLine&) const = default;
};

struct DrawnPolyline {
    QPolygonF points;
    Pen pen;

    bool operator==(const DrawnPolyline&) const = default;
};

struct DrawnBox {
    /// Normalised: its width and height are not negative.
    QRectF area;
    Pen pen;
    Fill fill;

    bool operator==(const DrawnBox&) const = default;
};

struct DrawnText {
    QPointF at;
    QString text;
    Font font;
    Anchor anchor;

    bool operator==(const DrawnText&) const = default;
};

using Drawn = std::variant<DrawnLine, DrawnPolyline, DrawnBox, DrawnText>;

/// What graphs and printed pages are drawn on, in logical units: x to the right, y downward. It records the
/// drawing, which a PictureBox shows, a printer prints and a test inspects. Positions are mapped onto the device;
/// pens and fonts keep their size. Nothing is carried from one call to the next.
///
///     Surface surface({13215, 5235});
///     surface.line({left, y}, {right, y}, {.colour = 0xC0C0C0, .style = LineStyle::Dotted});
///     surface.text({left, y}, "120", {.points = 7}, anchor::middle_right);
///     EXPECT_EQ(surface.drawn<DrawnText>().at(0).at, QPointF(1850, 2486.5));
class Surface {
public:
    /// A surface whose units are twips.
    explicit Surface(QSizeF scale) : Surface(scale, scale / twips_per_point) {}
    /// `scale` units spread over an area of `size_in_points`.
    Surface(QSizeF scale, QSizeF size_in_points) : scale_(scale), size_in_points_(size_in_points) {}

    QSizeF scale() const { return scale_; }
    double scale_width() const { return scale_.width(); }
    double scale_height() const { return scale_.height(); }

    void line(QPointF from, QPointF to, const Pen& pen = {});
    void polyline(QPolygonF points, const Pen& pen = {});
    /// An outlined box between two opposite corners.
    void box(QPointF corner, QPointF opposite, const Pen& pen = {}, const Fill& fill = no_fill);
    void filled_box(QPointF corner, QPointF opposite, Colour colour);

    /// One line of text, neither clipped nor wrapped; an empty one draws nothing. Prefer an anchor to subtracting
    /// text_width(): an anchored text stays aligned when its picture box is resized.
    void text(QPointF at, const QString& text, const Font& font = {}, Anchor anchor = anchor::top_left);
    /// One line of text at the `anchor` of `cell`. A text wider than the cell is set smaller, then cut short.
    void text_within(const QRectF& cell, const QString& text, Font font = {}, Anchor anchor = anchor::centre);

    double text_width(const QString& text, const Font& font = {}) const;
    /// 1.2 times the font's size, whatever the text.
    double text_height(const Font& font = {}) const;
    /// The room that a text takes.
    QRectF bounds(const DrawnText& text) const;

    void clear() { recording_.clear(); }
    /// Changes how many units a text measures; what was drawn stays.
    void set_size_in_points(QSizeF size) { size_in_points_ = size; }

    /// Everything drawn, in order.
    const std::vector<Drawn>& recording() const { return recording_; }

    /// Everything drawn of one kind, in order.
    template <class Kind>
    std::vector<Kind> drawn() const
    {
        std::vector<Kind> found;
        for (const Drawn& item : recording_)
            if (const Kind* match = std::get_if<Kind>(&item))
                found.push_back(*match);
        return found;
    }

private:
    QSizeF scale_;
    QSizeF size_in_points_;
    std::vector<Drawn> recording_;
};

} // namespace fenro
