/*
 * Lets a Python script read the active sheet once, in the constructor, and print it as JSON; the
 * queries then look things up in that object without touching the file again. Cells are kept by
 * address and each row as a list of addresses, so a row is read by way of its single cells.
 */
#include "support/xlsx.h"

#include "platform/failure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace fenro {
namespace {

// A formula is told first, since its value can be a text as well. Times go through Excel's serial
// day and are rounded to whole seconds: a duration of 90300 seconds is 25 hours and 5 minutes,
// "25:05", while a date with a time keeps only the seconds within its day. Numbers keep 15
// significant digits.
constexpr auto reader = R"py(
import datetime, json, sys
import openpyxl
from openpyxl.utils.datetime import to_excel

def clock(seconds, hour_digits):
    text = f"{seconds // 3600:0{hour_digits}}:{seconds // 60 % 60:02}"
    return f"{text}:{seconds % 60:02}" if seconds % 60 else text

def typed(cell):
    value, form = cell.value, cell.number_format
    if cell.data_type == "f":
        return "formula", value
    if isinstance(value, str):
        return "text", value
    if isinstance(value, (int, float)):
        return "number", f"{value:.15g}"
    seconds = round(to_excel(value) * 86400)
    if "[h]" in form:
        return "duration", clock(seconds, 1)
    if isinstance(value, datetime.time):
        return "time", clock(seconds, 2)
    if "h" in form:
        return "datetime", f"{value:%Y-%m-%d} {clock(seconds % 86400, 2)}"
    return "date", f"{value:%Y-%m-%d}"

sheet = openpyxl.load_workbook(sys.argv[1]).active
cells, rows = {}, []
for row in sheet.iter_rows():
    filled = [cell for cell in row if cell.value is not None]
    rows.append([cell.coordinate for cell in row[:filled[-1].column]] if filled else [])
    for cell in filled:
        kind, value = typed(cell)
        cells[cell.coordinate] = {"type": kind, "value": value, "format": cell.number_format, "bold": cell.font.b}
json.dump({"cells": cells, "rows": rows, "merged": sorted(map(str, sheet.merged_cells.ranges)),
           "active": sheet.active_cell}, sys.stdout)
)py";

} // namespace

XlsxSheet::XlsxSheet(const QString& path)
{
    QProcess python;
    python.start(FENRO_PYTHON, {"-c", reader, path});
    if (!python.waitForFinished(-1) || python.exitCode() != 0)
        throw Failure(path + ": " + python.readAllStandardError());
    sheet_ = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QJsonObject XlsxSheet::cell(const QString& address) const
{
    // An address that holds nothing gives an empty object, from which the queries make "", "empty"
    // or false.
    return sheet_["cells"][address].toObject();
}

QStringList XlsxSheet::addresses_in(int row) const
{
    // Rows count from 1, the array from 0.
    return sheet_["rows"][row - 1].toVariant().toStringList();
}

QString XlsxSheet::value(const QString& address) const
{
    return cell(address).value("value").toString();
}

QString XlsxSheet::type(const QString& address) const
{
    return cell(address).value("type").toString("empty");
}

QString XlsxSheet::number_format(const QString& address) const
{
    return cell(address).value("format").toString();
}

bool XlsxSheet::is_bold(const QString& address) const
{
    return cell(address).value("bold").toBool();
}

QStringList XlsxSheet::row(int number) const
{
    QStringList values;
    // Gaps before the last filled cell stay in: with only A1 and C1 filled, row 1 has three
    // values, the second "".
    for (const QString& address : addresses_in(number))
        values << value(address);
    return values;
}

QStringList XlsxSheet::row_types(int number) const
{
    QStringList types;
    for (const QString& address : addresses_in(number))
        types << type(address);
    return types;
}

int XlsxSheet::last_row() const
{
    // Empty rows above the last one are listed too, so the length is also the last row's number.
    return static_cast<int>(sheet_["rows"].toArray().size());
}

QString XlsxSheet::active_cell() const
{
    return sheet_["active"].toString();
}

QStringList XlsxSheet::merged_ranges() const
{
    return sheet_["merged"].toVariant().toStringList();
}

} // namespace fenro
