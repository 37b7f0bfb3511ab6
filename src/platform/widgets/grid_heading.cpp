/*
 * A table header that paints its own one or two heading rows. set_rows turns the texts into cells,
 * each spanning one or more columns and rows, and the widths, the row height and the painting are
 * all worked out from these cells. Positions, sizes and hidden columns are asked of QHeaderView
 * when needed, so they may change without a new call of set_rows.
 */
#include "platform/widgets/grid_heading.h"

#include "platform/widgets/theme.h"

#include <QPainter>

#include <algorithm>

namespace fenro {

GridHeading::GridHeading(QWidget* grid) : QHeaderView(Qt::Horizontal, grid)
{
    setSectionResizeMode(Fixed);
    setMinimumSectionSize(1);
}

void GridHeading::set_rows(const QList<QStringList>& rows)
{
    rows_ = rows;
    cells_.clear();
    const bool two_rows = rows.size() == 2;
    std::vector<Cell> upper;
    // With A A B above x y B, the cells are x and y in the lower row, B over both rows, and one A
    // across columns 0 and 1. A single row is both first and last, so nothing in it is divided.
    for (int column = 0; column < rows.value(0).size(); ++column) {
        const QString& text = rows.first()[column];
        const bool divided = two_rows && rows.last().value(column) != text;
        cells_.push_back({rows.last().value(column), QRect(column, divided ? 1 : 0, 1, divided ? 1 : rows.size())});
        // The column check keeps a merged cell from reaching across a column that is not divided:
        // A A A above x A y leaves two separate upper cells.
        if (divided && !upper.empty() && upper.back().text == text && upper.back().span.right() == column - 1)
            upper.back().span.setRight(column);
        else if (divided)
            upper.push_back({text, QRect(column, 0, 1, 1)});
    }
    // The wide cells come last, so that they claim only the room that their columns still lack.
    cells_.insert(cells_.end(), upper.begin(), upper.end());
    setHidden(rows.isEmpty());
    viewport()->update();
}

void GridHeading::make_room(std::vector<int>& widths) const
{
    // Earlier cells have already widened the columns when a later one measures what it lacks.
    // `widths` needs an entry for each visible column under a heading.
    for (const Cell& cell : cells_) {
        std::vector<int> shown;
        int lack = size_of(cell).width();
        for (int column = cell.span.left(); column <= cell.span.right(); ++column) {
            if (!isSectionHidden(column)) {
                shown.push_back(column);
                lack -= widths.at(column);
            }
        }
        // The lack is shared out rounded up: 5 pixels over two columns add 3 to each. If all
        // columns of the cell are hidden, the loop has nothing to run over and the division is not
        // reached.
        for (const int count = shown.size(); const int column : shown)
            widths[column] += (std::max(lack, 0) + count - 1) / count;
    }
}

QSize GridHeading::sizeHint() const
{
    return {length(), static_cast<int>(rows_.size()) * row_height()};
}

void GridHeading::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Theme::heading);
    const int height = row_height();
    for (const Cell& cell : cells_) {
        // Unites the visible columns of the cell, so a merged heading shrinks when one of them is
        // hidden and vanishes with the last.
        QRect area;
        for (int column = cell.span.left(); column <= cell.span.right(); ++column)
            if (!isSectionHidden(column))
                area |= QRect(sectionViewportPosition(column), cell.span.top() * height, sectionSize(column),
                              cell.span.height() * height);
        if (area.isEmpty())
            continue;
        // Each cell draws only its right and bottom edge, so neighbours share one line.
        painter.setPen(Theme::rule);
        painter.drawLine(area.topRight(), area.bottomRight());
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        painter.setPen(Theme::accent);
        painter.drawText(area, Qt::AlignCenter, cell.text);
    }
}

QSize GridHeading::size_of(const Cell& cell) const
{
    // Without the single-line flag, line breaks in a heading count towards its height.
    return fontMetrics().size(0, cell.text) + QSize(10, 5);
}

int GridHeading::row_height() const
{
    int height = size_of({}).height();
    // A cell over two rows asks only half its height of each: one of 40 pixels needs rows of 20.
    for (const Cell& cell : cells_)
        height = std::max(height, size_of(cell).height() / cell.span.height());
    return height;
}

} // namespace fenro
