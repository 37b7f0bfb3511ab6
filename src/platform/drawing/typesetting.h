#pragma once

#include "platform/drawing/style.h"

#include <QFont>
#include <QString>

// Every text is set at one size without hinting and then scaled, so it takes the same room on any device.
namespace fenro::typesetting {

inline constexpr int reference_pixels = 125;

/// In font sizes. The typefaces' own line spacing is far too loose for a ruled form.
inline constexpr double line_height = 1.2;
inline constexpr double baseline = 0.98;

/// `font` at the reference size, with the letter forms of the current language.
QFont reference_font(const Font& font);

double width_in_points(const QString& text, const Font& font);

/// `text`, its end replaced by an ellipsis when it is wider than `points`.
QString elided(const QString& text, const Font& font, double points);

} // namespace fenro::typesetting
