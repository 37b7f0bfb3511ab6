#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// "ANSI" is CP949, the code page of the recorders and of the files that sites exchange: ASCII in one byte, Hangul and
// Hanja in two. Fixed-width fields are cut by bytes before they are decoded.
namespace fenro {

/// A byte that begins no character (half of one at the end of a cut field, for instance) becomes U+FFFD.
QString from_ansi(QByteArrayView bytes);

/// For a text that does not say how it is encoded: UTF-8 when it can be that, else ANSI.
QString from_utf8_or_ansi(QByteArrayView bytes);

/// A character that the code page lacks becomes '?'.
QByteArray to_ansi(const QString& text);

} // namespace fenro
