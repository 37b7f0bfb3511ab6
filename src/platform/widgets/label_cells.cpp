#include "platform/widgets/label_cells.h"

#include "platform/widgets/theme.h"

#include <QStyledItemDelegate>

namespace fenro {
namespace {

struct LabelCells : QStyledItemDelegate {
    using QStyledItemDelegate::QStyledItemDelegate;

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override
    {
        QStyledItemDelegate::initStyleOption(option, cell);
        if (is_label(cell.row(), cell.column())) {
            option->backgroundBrush = Theme::heading;
            option->palette.setColor(QPalette::Text, Theme::accent);
        }
    }

    std::function<bool(int, int)> is_label;
};

} // namespace

void set_label_cells(QTableView& grid, std::function<bool(int row, int column)> is_label)
{
    auto* cells = new LabelCells(&grid);
    cells->is_label = std::move(is_label);
    grid.setItemDelegate(cells);
}

} // namespace fenro
