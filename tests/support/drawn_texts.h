#pragma once

#include "platform/drawing/surface.h"

#include <QStringList>

namespace fenro {

/// In the order in which they were drawn.
inline QStringList texts_of(const Surface& surface)
{
    QStringList texts;
    for (const DrawnText& text : surface.drawn<DrawnText>())
        texts << text.text;
    return texts;
}

} // namespace fenro
