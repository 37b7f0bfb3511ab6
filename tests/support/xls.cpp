/*
 * Hands the sheets, as Python source, to a script that builds the workbook with xlwt. A script
 * that fails becomes a Failure with its error output.
 */
#include "support/xls.h"

#include "platform/failure.h"

#include <QProcess>

namespace fenro {
namespace {

// add_text takes the place of xlwt's own method and fills records of 0x2020 = 8224 bytes. A text
// begins in a new record when fewer than 5 bytes are left: 2 for its length, 1 for the flag of its
// width and 2 for one wide character. Where it goes on, a record takes the flag again and then up
// to 8223 narrow characters or 4111 wide ones.
constexpr auto writer = R"py(
import sys
from datetime import date, datetime, time
from struct import pack
from xlwt import BIFFRecords, Formula, Workbook, easyxf

def add_text(table, text):
    """A text that goes on in further records takes one byte a character in each one where it can."""
    units = text.encode("utf_16_le")
    characters = [units[i:i + 2] for i in range(0, len(units), 2)]
    if 0x2020 - len(table._current_piece) < 5:
        table._new_piece()
    table._current_piece += pack("<H", len(characters))
    while True:
        room = 0x2020 - len(table._current_piece) - 1
        narrow = all(c[1] == 0 for c in characters[:room])
        part = characters[:room] if narrow else characters[:room // 2]
        table._current_piece += bytes([not narrow]) + b"".join(c[:1] if narrow else c for c in part)
        characters = characters[len(part):]
        if not characters:
            break
        table._new_piece()

BIFFRecords.SharedStringTable._add_to_sst = add_text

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
    // The script puts brackets around `sheets`, so that one list of rows and several alike become
    // a list of sheets.
    python.start(FENRO_PYTHON, {"-c", writer, path, sheets});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw Failure(path + ": " + python.readAllStandardError());
}

} // namespace fenro
