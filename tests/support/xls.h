#pragma once

#include <QString>

namespace fenro {

/// Writes an .xls file with an independent tool, xlwt. `sheets` is Python: a list of rows, or several with commas
/// between them, of which the last is the active one. A cell is None, a text, a number, a `date`, `time` or
/// `datetime`, a `Formula`, or a pair of a value and its number format. A text too long for one record goes on in the
/// next ones, with one byte a character in each record where its characters there allow it.
void write_xls(const QString& path, const QString& sheets);

} // namespace fenro
