#pragma once

#include "platform/drawing/surface.h"

namespace fenro {

/// Sets a text at the `anchor` of `cell`, in the largest size up to the font's own at which it stays inside, on as
/// many lines as the cell holds. Only a text that is too long for the smallest legible size is cut short.
void fit_text(Surface& surface, const QRectF& cell, const QString& text, Font font, Anchor anchor = anchor::centre);

} // namespace fenro
