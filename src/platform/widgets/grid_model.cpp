/*
 * Holds the rows of a grid and the look of its columns, and answers the view from both. A row may
 * have fewer cells than there are columns; the missing ones read as empty. The methods that change
 * the contents also notify the view, and those that add, remove or reset must announce it before
 * they touch the data. An edit in the view arrives through setData, which stores it with set_text
 * and then emits edited; changes by the program do not emit that signal.
 */
#include "platform/widgets/grid_model.h"

#include "platform/widgets/theme.h"

#include <QFont>
#include <QPalette>

#include <algorithm>

namespace fenro {

void GridModel::reset_columns(int count)
{
    beginResetModel();
    // Columns start over with their default look, so looks must be set after this call. The rows
    // stay.
    columns_.assign(count, {});
    endResetModel();
}

void GridModel::reset_rows(QList<Row> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void GridModel::append(const QList<Row>& rows)
{
    // Both ends are inclusive and counted before the change: three rows added to five are
    // announced as 5 to 7.
    beginInsertRows({}, rowCount(), rowCount() + rows.size() - 1);
    rows_.append(rows);
    endInsertRows();
}

void GridModel::remove(int first, int count)
{
    // A range that runs past the end removes nothing, not even the part that fits: with five rows,
    // first 4 and count 2 is ignored.
    if (first < 0 || count <= 0 || first + count > rowCount())
        return;
    beginRemoveRows({}, first, first + count - 1);
    rows_.remove(first, count);
    endRemoveRows();
}

void GridModel::replace(int number, Row row)
{
    // Also false while there are no columns, so the last column below is at least 0.
    if (!hasIndex(number, 0))
        return;
    rows_[number] = std::move(row);
    emit dataChanged(index(number, 0), index(number, columnCount() - 1));
}

void GridModel::set_text(int row, int column, const QString& text)
{
    if (!hasIndex(row, column))
        return;
    QStringList& cells = rows_[row].cells;
    // Fills a short row up and leaves a longer one alone: column 3 in a row of two cells makes it
    // four.
    cells.resize(std::max<qsizetype>(cells.size(), column + 1));
    cells[column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

QString GridModel::shown_text(int row, int column) const
{
    // A row out of range gives the empty text, which still goes through shown_as, so that function
    // must accept it.
    const QString text = row >= 0 && row < rows_.size() ? rows_[row].cells.value(column) : QString();
    const auto& shown_as = this->column(column).shown_as;
    return shown_as ? shown_as(text) : text;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_.size();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_.size();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& cell) const
{
    if (!cell.isValid())
        return QAbstractTableModel::flags(cell);
    const Column& look = column(cell.column());
    // The column must allow editing, the row must not be a summary, and editable_in, where it is
    // set, must agree for this row.
    const bool editable =
        look.is_editable && !rows_[cell.row()].is_summary && (!look.editable_in || look.editable_in(cell.row()));
    return QAbstractTableModel::flags(cell).setFlag(Qt::ItemIsEditable, editable);
}

QVariant GridModel::data(const QModelIndex& cell, int role) const
{
    if (!cell.isValid())
        return {};
    const Row& row = rows_[cell.row()];
    const Column& look = column(cell.column());
    const bool is_link = look.is_link && !row.is_summary;
    switch (role) {
    case Qt::DisplayRole:
        return shown_text(cell.row(), cell.column());
    // The editor gets the stored text, not what shown_as makes of it.
    case Qt::EditRole:
        return row.cells.value(cell.column());
    case Qt::TextAlignmentRole:
        return (look.alignment | Qt::AlignVCenter).toInt();
    case Qt::BackgroundRole:
        // The order decides: the marked cell wins over the heading colour of labels and summaries,
        // and that over the column's own background. An empty QVariant leaves the colour to the
        // view.
        if (cell.column() == row.marked_column)
            return QBrush(Theme::marked);
        if (look.is_label || row.is_summary)
            return QBrush(Theme::heading);
        return look.background.isValid() ? QBrush(look.background) : QVariant();
    case Qt::ForegroundRole:
        // A link keeps its link colour even in a label column.
        return is_link ? QPalette().link() : look.is_label ? QBrush(Theme::accent) : QVariant();
    case Qt::FontRole: {
        QFont font;
        font.setBold(row.is_summary);
        font.setUnderline(is_link);
        return font;
    }
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& cell, const QVariant& value, int)
{
    if (value.toString() != cell.data().toString()) {
        // Stored before edited is emitted, so that a slot reading the cell finds the new text.
        set_text(cell.row(), cell.column(), value.toString());
        emit edited(cell.row(), cell.column());
    }
    return true;
}

} // namespace fenro
