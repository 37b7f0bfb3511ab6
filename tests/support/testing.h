#pragma once

#include "platform/text.h"

#include <QString>
#include <QStringList>

#include <gmock/gmock.h>

#include <ostream>

// Qt's strings appear readably in the message of a failed expectation.

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

namespace fenro {

inline void PrintTo(const TextId& text, std::ostream* out)
{
    *out << '"' << text.str() << '"';
}

} // namespace fenro
