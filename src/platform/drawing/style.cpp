/*
 * Unpacks a colour, red lowest: 0x00C0FF gives red 255, green 192.
 */
#include "platform/drawing/style.h"

namespace fenro {

QColor to_qcolor(Colour colour)
{
    if (colour == window_text)
        return Qt::black;
    return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

} // namespace fenro
