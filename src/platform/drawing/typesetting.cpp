/*
 * Measures and shortens texts with a font of fixed pixel size, scaling between that size and the
 * requested points. Results therefore grow in proportion to the font size.
 */
#include "platform/drawing/typesetting.h"

#include "platform/text.h"

#include <QFontMetricsF>

namespace fenro::typesetting {

QFont reference_font(const Font& font)
{
    const QString family = font.face == Typeface::Serif  ? "Noto Serif CJK "
                           : font.face == Typeface::Mono ? "Noto Sans Mono CJK "
                                                         : "Noto Sans CJK ";
    QFont reference(family + (current_language() == Language::Chinese ? "SC" : "KR"));
    // A size in pixels, unlike one in points, does not depend on a device's resolution.
    reference.setPixelSize(reference_pixels);
    reference.setBold(font.bold);
    reference.setHintingPreference(QFont::PreferNoHinting);
    // Shaping swaps digits for variants that cannot be searched for, or copied, in a PDF file.
    reference.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return reference;
}

double width_in_points(const QString& text, const Font& font)
{
    // An advance of 250 pixels at 8 points gives 250 * 8 / 125 = 16 points.
    return QFontMetricsF(reference_font(font)).horizontalAdvance(text) * font.points / reference_pixels;
}

QString elided(const QString& text, const Font& font, double points)
{
    // The inverse scaling: 16 points of room at 8 points become 250 reference pixels.
    return QFontMetricsF(reference_font(font))
        .elidedText(text, Qt::ElideRight, points * reference_pixels / font.points);
}

} // namespace fenro::typesetting
