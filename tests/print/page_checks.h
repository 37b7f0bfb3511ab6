#pragma once

#include "platform/drawing/document.h"
#include "platform/text.h"
#include "support/drawn_texts.h"

#include <QStringList>

#include <functional>

namespace fenro {

/// The texts that lie over another text or leave the page.
QStringList colliding_texts(const Surface& page);
/// The texts that a solid rule runs through.
QStringList struck_texts(const Surface& page);

/// The text that covers a point, which is given in fractions of the page; empty when there is none.
QString text_at(const Surface& page, double x, double y);

/// Runs `check` in each language, and goes back to English.
void in_every_language(const std::function<void()>& check);

} // namespace fenro
