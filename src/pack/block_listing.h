#pragma once

#include "platform/drawing/document.h"

#include <QByteArray>
#include <QString>

namespace fenro {

/// The first line of a work file as a listing of 32 bytes a row, under a heading of their offsets.
QString Make_32Line(const QByteArray& work_file_content);

/// A listing, or a part of one, on an upright page.
Printout listing_printout(const QString& title, const QString& listing);

} // namespace fenro
