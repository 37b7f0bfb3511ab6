#pragma once

#include "common/digit_texts.h"

#include <QString>

namespace fenro {

/// A length of time as hh:mm. Unlike a clock time it does not wrap: a whole day is 24:00.
inline QString duration_text(int minutes)
{
    return zero_filled(minutes / 60, 2) + ':' + zero_filled(minutes % 60, 2);
}

} // namespace fenro
