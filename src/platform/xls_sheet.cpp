/*
 * Loads the active sheet of an .xls file once, in the constructor, and answers every later lookup
 * from a map. The loading runs in an isolated process: the raw records give formula results,
 * stored numbers and shared texts, FreeXL gives the other cells, and the merged map comes back as
 * bytes. Where two sources know a cell, the one entered first wins, so the order of the steps in
 * read_cells matters.
 */
#include "platform/xls_sheet.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/isolation.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>

#include <freexl.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ranges>

namespace fenro {
namespace {

void require(int status)
{
    if (status != FREEXL_OK)
        throw Failure(QString("FreeXL error %1").arg(status));
}

// FreeXL hands dates and times over as text, so these are parsed back. Null cells and unknown
// types become a default value.
CellValue value_of(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return cell.value.int_value;
    case FREEXL_CELL_DOUBLE:
        return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return cell.value.text_value;
    case FREEXL_CELL_DATE:
        return CellValue::parse(cell.value.text_value, CellKind::Date);
    case FREEXL_CELL_DATETIME:
        return CellValue::parse(cell.value.text_value, CellKind::DateTime);
    case FREEXL_CELL_TIME:
        return CellValue::parse(cell.value.text_value, CellKind::Time);
    default:
        return {};
    }
}

bool is_moment(const FreeXL_CellValue& cell)
{
    return cell.type == FREEXL_CELL_DATE || cell.type == FREEXL_CELL_DATETIME || cell.type == FREEXL_CELL_TIME;
}

/// A stored number that is formatted as a date or a time, with all that it holds of both.
CellValue as_moment(CellValue stored, bool counts_from_1904)
{
    // From 1899-12-30 to 1904-01-01: 2 days to the start of 1900, then four years of 365 days, as
    // 1900 was no leap year.
    constexpr int days_to_1904 = 1462;
    const bool is_whole = stored.number == std::floor(stored.number);
    // 0.5 is a time, 45352 the date 2024-03-01, and 45352.5 noon on that day. The kind is settled
    // before the shift below, which would turn a bare time into a date in 1904.
    stored.kind = stored.number < 1 ? CellKind::Time : is_whole ? CellKind::Date : CellKind::DateTime;
    if (counts_from_1904 && stored.kind != CellKind::Time)
        stored.number += days_to_1904;
    return stored;
}

unsigned info(const void* book, unsigned short what)
{
    unsigned answer = 0;
    require(freexl_get_info(book, what, &answer));
    return answer;
}

/// FreeXL reads only from a path. This one lasts as long as the process.
QByteArray path_of_copy(const QByteArray& file)
{
    // QFile does not close a descriptor that it was handed, so the copy outlives the writer and
    // the path below stays valid.
    const int copy = ::memfd_create("workbook", 0);
    QFile writer;
    if (copy < 0 || !writer.open(copy, QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        writer.write(file) != file.size())
        throw Failure(qt_error_string());
    return "/proc/self/fd/" + QByteArray::number(copy);
}

/// For an isolated process only: FreeXL crashes on some damaged files. The handle ends with that process.
XlsCells read_cells(const QString& path)
{
    const QByteArray file = read_file(path);
    XlsOutline outline = outline_of(file);
    // These names refer to the members of the outline itself. The map of cells thus starts out
    // with the formula results, and nothing later replaces them.
    auto& [active_sheet, cells, numbers, shared_texts, _] = outline;
    const void* book = nullptr;
    unsigned rows = 0;
    unsigned short columns = 0;
    // It reads the shared texts wrong when they are long, and has no need of them.
    require(freexl_open(path_of_copy(without_shared_texts(file, outline)), &book));
    if (book == nullptr)
        throw Failure("the file is cut short or damaged");
    if (info(book, FREEXL_BIFF_PASSWORD) == FREEXL_BIFF_OBFUSCATED)
        throw Failure("it is encrypted");
    require(freexl_select_active_worksheet(book, active_sheet));
    require(freexl_worksheet_dimensions(book, &rows, &columns));
    const bool counts_from_1904 = info(book, FREEXL_BIFF_DATEMODE) == FREEXL_BIFF_DATEMODE_1904;

    // FreeXL counts rows and columns from 0, the maps from 1: its cell 0, 0 is place 1, 1.
    for (unsigned row = 0; row < rows; ++row)
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue cell{};
            require(freexl_get_cell_value(book, row, column, &cell));
            const std::pair<int, int> place(row + 1, column + 1);
            // The stored number is preferred because the text from FreeXL may lack the date or the
            // time. Without one, the text is parsed instead.
            if (is_moment(cell) && numbers.contains(place))
                cells.try_emplace(place, as_moment(numbers[place], counts_from_1904));
            else if (cell.type != FREEXL_CELL_NULL)
                cells.try_emplace(place, value_of(cell));
        }
    // A place that is already taken keeps its value.
    cells.merge(shared_texts);
    // Each stored number must have ended up as a cell, or the sheet would silently lack data. The
    // comparison needs both key ranges sorted, which maps ensure.
    if (!std::ranges::includes(std::views::keys(cells), std::views::keys(numbers)))
        throw Failure("some of its cells cannot be read");
    return cells;
}

/// FreeXL is slow over dates: a megabyte of them takes about a second.
std::chrono::seconds patience_for(const QString& path)
{
    // The shift counts whole megabytes: 3.5 of them give 10 + 5 * 3 = 25 seconds.
    return std::chrono::seconds(10 + 5 * (QFileInfo(path).size() >> 20));
}

// Writes the fields in the order in which unpacked() reads them; change both together.
QByteArray packed(const XlsCells& cells)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const auto& [place, value] : cells)
        out << place << value.kind << value.number << value.text;
    return bytes;
}

// The bytes come in map order, so each cell belongs at the end and the hint spares a search.
XlsCells unpacked(const QByteArray& bytes)
{
    XlsCells cells;
    for (QDataStream in(bytes); !in.atEnd();) {
        std::pair<int, int> place;
        CellValue value;
        in >> place >> value.kind >> value.number >> value.text;
        cells.emplace_hint(cells.end(), place, std::move(value));
    }
    return cells;
}

/// `days` count from 1899-12-30.
QDateTime moment_after(double days)
{
    constexpr double year_10000 = 2'958'466;
    // Put as a negation so that NaN, which fails every comparison, also gives an invalid moment.
    if (!(days >= 0 && days < year_10000))
        return {};
    // Rounding makes up for fractions that a double cannot hold: 0.354166 days are 30599.94
    // seconds and become 08:30:00.
    return QDate(1899, 12, 30).startOfDay(Qt::UTC).addSecs(std::llround(days * 24 * 60 * 60));
}

} // namespace

XlsSheet::XlsSheet(const QString& path)
{
    try {
        const IsolationLimits limits{.time = patience_for(path), .file_size = QFileInfo(path).size()};
        cells_ = unpacked(run_isolated([&] { return packed(read_cells(path)); }, limits));
    } catch (const Failure& failure) {
        const QString reason = failure.what();
        // Some reasons already begin with the path, which should not appear twice.
        throw Failure(reason.startsWith(path) ? reason : path + ": " + reason);
    }
}

CellValue XlsSheet::value(CellAddress cell) const
{
    const auto found = cells_.find({cell.row, cell.column});
    return found == cells_.end() ? CellValue() : found->second;
}

QString XlsSheet::text(CellAddress cell) const
{
    const CellValue held = value(cell);
    switch (held.kind) {
    case CellKind::Text:
        return held.text.trimmed();
    case CellKind::Number:
        // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 reads as 0.3.
        return QString::number(held.number, 'g', 15);
    case CellKind::Date:
        return moment_after(held.number).toString("yyyy-MM-dd");
    case CellKind::DateTime:
        return moment_after(held.number).toString("yyyy-MM-dd HH:mm:ss");
    default:
        return moment_after(held.number).toString("HH:mm:ss");
    }
}

QDateTime XlsSheet::moment(CellAddress cell, QDate day) const
{
    CellValue held = value(cell);
    // Each kind is tried only while the value is still text, so the first one that fits decides.
    for (const CellKind kind : {CellKind::DateTime, CellKind::Date, CellKind::Time})
        if (held.kind == CellKind::Text)
            held = CellValue::parse(held.text, kind);
    if (held.kind == CellKind::Text)
        return {};

    const QDateTime moment = moment_after(held.number);
    // Timetables write ten past one at night as 25:10.
    const bool is_bare_time = held.number < 2 || held.kind == CellKind::Duration;
    if (!is_bare_time || !moment.isValid())
        return moment;
    // 25:10 is stored as about 1.0486 days, which is 90600 seconds after day zero, and so falls on
    // 01:10 of the day after `day`. Without a valid `day` the result is invalid.
    return day.startOfDay(Qt::UTC).addSecs(moment_after(0).secsTo(moment));
}

} // namespace fenro
