#include "support/xls.h"

#include "platform/failure.h"

#include <QProcess>

namespace fenro {
namespace {

constexpr auto writer = R"py(
import sys
from datetime import date, datetime, time
from xlwt import Formula, Workbook, easyxf

FORMATS = {date: "yyyy-mm-dd", time: "hh:mm", datetime: "yyyy-mm-dd hh:mm:ss"}
book = Workbook()
for number, rows in enumerate(eval("[" + sys.argv[2] + "]")):
    sheet = book.add_sheet(f"시트{number}")
    book.active_sheet = number
    for r, row in enumerate(rows):
        for c, cell in enumerate(row):
            value, form = cell if type(cell) is tuple else (cell, FORMATS.get(type(cell)))
            if value is not None:
                sheet.write(r, c, value, *([easyxf(num_format_str=form)] if form else []))
book.save(sys.argv[1])
)py";

} // namespace

void write_xls(const QString& path, const QString& sheets)
{
    QProcess python;
    python.start(FENRO_PYTHON, {"-c", writer, path, sheets});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw Failure(path + ": " + python.readAllStandardError());
}

} // namespace fenro
