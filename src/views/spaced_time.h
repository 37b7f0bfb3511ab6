#pragma once

#include <QStringList>

namespace fenro {

/// hhmmss as "hh : mm : ss", and hhmm as "hh : mm".
inline QString spaced_time(const QString& digits)
{
    QStringList pairs;
    for (qsizetype start = 0; start < digits.size(); start += 2)
        pairs << digits.mid(start, 2);
    return pairs.join(" : ");
}

} // namespace fenro
