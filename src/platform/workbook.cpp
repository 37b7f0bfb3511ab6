/*
 * Checks cell addresses and keeps a sheet in memory as rows of values, which grow as cells are
 * written. The `Workbook` constructor settles where the table begins, makes the rows above it and
 * then writes title, labels and headings through `set`, the path that appended rows take too.
 * `set` grows the sheet through `row_at` and, inside the table, fits a value to its column.
 * `append` goes below the last stored row, so a `set`, `merge` or `set_style` further down also
 * moves the place where the next row lands.
 */
#include "platform/workbook.h"

#include "platform/failure.h"

#include <QRegularExpression>

#include <algorithm>

namespace fenro {
namespace {

constexpr int last_sheet_row = 1'048'576;
constexpr int last_sheet_column = 16'384;

CellAddress parse_address(const QString& address)
{
    // Small letters and signs do not match. Both captures are then empty, which gives row 0,
    // column 0, and the constructor refuses that.
    static const QRegularExpression form(R"(^([A-Z]{1,3})(\d+)$)");
    const auto match = form.match(address);
    int column = 0;
    // Base 26 without a zero digit: "AF" gives 1, then 1 * 26 + 6 = 32.
    for (const QChar letter : match.capturedView(1))
        column = column * 26 + letter.unicode() - 'A' + 1;
    return {match.capturedView(2).toInt(), column};
}

bool has_groups(const SheetTemplate& layout)
{
    return std::ranges::any_of(layout.columns, [](const SheetColumn& column) { return !column.group.isEmpty(); });
}

CellValue in_column(CellValue value, const SheetColumn& column)
{
    // Taken before the parse replaces the whole value. Decimals set on the value itself win over
    // the column's, but those that the parse finds do not.
    const auto own_decimals = value.decimals;
    if (value.kind == CellKind::Text && value.converts) {
        if (value.text.endsWith(column.unit))
            value.text.chop(column.unit.size());
        value = CellValue::parse(value.text, column.kind);
    }
    if (column.decimals && !own_decimals)
        value.decimals = column.decimals;
    return value;
}

} // namespace

CellAddress::CellAddress(int row, int column) : row(row), column(column)
{
    if (row < 1 || row > last_sheet_row || column < 1 || column > last_sheet_column)
        throw Failure(QString("A sheet has no cell in row %1, column %2").arg(row).arg(column));
}

CellAddress::CellAddress(const QString& address) : CellAddress(parse_address(address)) {}

QString CellAddress::text() const
{
    QString letters;
    // The reverse of `parse_address`; less one, because no letter stands for zero. 32 gives 31 %
    // 26 = 5, "F", and leaves 1, "A".
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar('A' + (rest - 1) % 26));
    return letters + QString::number(row);
}

std::vector<SheetColumn> sheet_columns(const QStringList& headings, const std::vector<CellKind>& kinds)
{
    std::vector<SheetColumn> columns;
    // `columns.size()` is still the index of the column being made. Without any kinds, `at` throws
    // on the first heading.
    for (const QString& heading : headings)
        columns.push_back({heading, kinds.at(std::min(columns.size(), kinds.size() - 1))});
    return columns;
}

Workbook::Workbook(SheetTemplate layout)
    : layout_(std::move(layout)), last_heading_row_(layout_.heading_row + (has_groups(layout_) ? 1 : 0))
{
    // Must precede the first `set`, which tells the table from the header by it. Headings in row 4
    // with groups end in row 5, so the data begin in row 6 at the earliest.
    layout_.first_data_row = std::max(layout_.first_data_row, last_heading_row_ + 1);
    row_at(layout_.first_data_row - 1);
    if (layout_.heading_row > 1) {
        set("A1", layout_.title);
        merge("A1", {1, std::max(column_count(), 1)});
    }
    for (const SheetLabel& label : layout_.labels)
        set(label.cell, label.text);
    write_headings();
}

// `group_start` stays at the first column of a run with equal groups until the run ends. Without
// any groups both heading rows are the same, and the merges shrink to single cells, which `merge`
// ignores.
void Workbook::write_headings()
{
    const int top = layout_.heading_row;
    int group_start = 1;
    for (int number = 1; number <= column_count(); ++number) {
        const SheetColumn& column = layout_.columns[number - 1];
        if (column.group.isEmpty()) {
            set({top, number}, column.heading);
            merge({top, number}, {last_heading_row_, number});
        } else {
            set({last_heading_row_, number}, column.heading);
            // `number` counts from 1, so as an index it means the next column.
            if (number < column_count() && layout_.columns[number].group == column.group)
                continue;
            set({top, group_start}, column.group);
            merge({top, group_start}, {top, number});
        }
        group_start = number + 1;
    }
}

// The reference holds only until the rows grow again.
Workbook::Row& Workbook::row_at(int row)
{
    if (CellAddress(row, 1).row > std::ssize(rows_))
        rows_.resize(row);
    return rows_[row - 1];
}

void Workbook::set(CellAddress cell, CellValue value)
{
    auto& cells = row_at(cell.row).cells;
    if (cell.column > std::ssize(cells))
        cells.resize(std::max(cell.column, column_count()));
    const bool in_table = cell.row >= layout_.first_data_row && cell.column <= column_count();
    cells[cell.column - 1] = in_table ? in_column(std::move(value), layout_.columns[cell.column - 1]) : value;
}

int Workbook::append(std::vector<CellValue> values, RowStyle style)
{
    // Counted before `set_style` makes the row, which it does even when there are no values.
    const int row = static_cast<int>(rows_.size()) + 1;
    set_style(row, style);
    for (int column = 1; CellValue & value : values)
        set({row, column++}, std::move(value));
    return row;
}

int Workbook::append_texts(const QStringList& texts, RowStyle style)
{
    return append({texts.begin(), texts.begin() + std::min<qsizetype>(texts.size(), column_count())}, style);
}

void Workbook::append_list(const QList<QStringList>& rows)
{
    for (const QStringList& texts : rows)
        append_texts(texts);
}

void Workbook::set_style(int row, RowStyle style)
{
    row_at(row).style = style;
}

void Workbook::merge(CellAddress first, CellAddress last)
{
    if (first.row == last.row && first.column == last.column)
        return;
    const auto overlaps = [&](const Range& other) {
        return first.row <= other.last.row && other.first.row <= last.row && first.column <= other.last.column &&
               other.first.column <= last.column;
    };
    if (first.row > last.row || first.column > last.column || std::ranges::any_of(merged_, overlaps))
        throw Failure(QString("Cannot merge the cells from row %1, column %2").arg(first.row).arg(first.column));
    // Comes after the checks, so a refused merge changes nothing. It makes the covered rows exist,
    // and `append` continues below them.
    row_at(last.row);
    merged_.push_back({first, last});
}

} // namespace fenro
