#pragma once

#include "platform/cell_value.h"

#include <QByteArray>

#include <map>
#include <vector>

namespace fenro {

/// The cells that are not empty, by row and column, both counted from 1.
using XlsCells = std::map<std::pair<int, int>, CellValue>;

/// What FreeXL does not tell of a workbook.
struct XlsOutline {
    /// The sheet that is in front when the workbook opens, counted from 0.
    int active_sheet = 0;
    /// What the formulas of that sheet came to when it was saved. Dates are plain numbers here.
    XlsCells formula_results;
    /// Its numbers as stored. Of a date and time, FreeXL gives only the part that it believes the format to show.
    XlsCells numbers;
    /// Its cells that hold one of the workbook's shared texts. FreeXL garbles a text that goes on over more than one
    /// record of their table, or fails on the whole file.
    XlsCells shared_texts;
    /// Where in the file the kinds of the table and of the cells of every sheet that hold its texts lie, the two bytes
    /// of each one by one.
    std::vector<qint64> shared_text_kinds;
};

/// From the bytes of an .xls file. Throws a Failure unless the active sheet is there up to its closing record.
XlsOutline outline_of(const QByteArray& file);

/// The file with the table of shared texts and the cells that hold them turned into records that
/// readers pass over.
QByteArray without_shared_texts(QByteArray file, const XlsOutline& outline);

} // namespace fenro
