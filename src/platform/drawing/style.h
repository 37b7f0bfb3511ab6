#pragma once

#include <QColor>

#include <cstdint>

namespace fenro {

/// Written 0xBBGGRR: 0x0000FF is red, 0xFF0000 is blue.
using Colour = std::uint32_t;

/// The colour of ordinary text. Pictures and pages have light grounds on every desktop, so it is black.
inline constexpr Colour window_text = 0x80000008;

QColor to_qcolor(Colour colour);

enum class LineStyle { Solid, Dashed, Dotted };

struct Pen {
    Colour colour = window_text;
    /// In thin lines: pixels on a screen at 100%, hairlines on paper.
    int width = 1;
    LineStyle style = LineStyle::Solid;

    bool operator==(const Pen&) const = default;
};

enum class FillStyle { None, Solid, Hatched };

struct Fill {
    Colour colour = window_text;
    FillStyle style = FillStyle::Solid;

    bool operator==(const Fill&) const = default;
};

inline constexpr Fill no_fill{.style = FillStyle::None};

/// Sans stands in for "굴림" and "돋움", Serif for "바탕". All hold Latin, Korean and Chinese letters.
enum class Typeface { Sans, Serif, Mono };

struct Font {
    double points = 8;
    Typeface face = Typeface::Sans;
    bool bold = false;
    Colour colour = window_text;

    bool operator==(const Font&) const = default;
};

/// The spot of a text that lies on the point given for it, in fractions of the text's own width and height.
/// Any fractions will do: {0.7, 0.5} puts the top-left corner at (x - 0.7 width, y - height / 2), and {0.5, -0.5}
/// centres a label half a line below the point.
struct Anchor {
    double x = 0;
    double y = 0;

    bool operator==(const Anchor&) const = default;
};

namespace anchor {
inline constexpr Anchor top_left{0, 0};
inline constexpr Anchor top_centre{0.5, 0};
inline constexpr Anchor top_right{1, 0};
inline constexpr Anchor middle_left{0, 0.5};
inline constexpr Anchor centre{0.5, 0.5};
inline constexpr Anchor middle_right{1, 0.5};
} // namespace anchor

} // namespace fenro
