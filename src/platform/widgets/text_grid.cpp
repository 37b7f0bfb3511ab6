#include "platform/widgets/text_grid.h"

#include "platform/widgets/grid_heading.h"
#include "platform/widgets/grid_model.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/theme.h"

#include <QComboBox>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

namespace fenro {
namespace {

constexpr int cell_padding = 12;
constexpr int drop_down_arrow = 18;
constexpr int widest_column = 360;
constexpr int rows_measured = 100;

class CellEditors : public QStyledItemDelegate {
public:
    explicit CellEditors(GridModel* model) : QStyledItemDelegate(model), model_(*model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        QStringList choices = model_.column(cell.column()).choices;
        if (choices.isEmpty())
            return QStyledItemDelegate::createEditor(parent, option, cell);

        // Merely opening the list must not replace a text that it lacks.
        if (const QString present = cell.data().toString(); !choices.contains(present))
            choices.prepend(present);
        auto* list = new QComboBox(parent);
        list->addItems(choices);
        connect(list, &QComboBox::activated, this,
                [editors = const_cast<CellEditors*>(this), list] { emit editors->commitData(list); });
        return list;
    }

private:
    const GridModel& model_;
};

int widest_line(const QFontMetrics& metrics, const QString& text)
{
    return text.contains('\n') ? metrics.size(0, text).width() : metrics.horizontalAdvance(text);
}

/// Measuring text is slow, so beyond the first rows only a text with more characters than any before is measured.
int text_width(const GridModel& model, int column, QFont font)
{
    const QFontMetrics plain(font);
    font.setBold(true);
    const QFontMetrics bold(font);

    int width = 0;
    qsizetype longest = 0;
    for (int number = 0; const GridModel::Row& row : model.rows()) {
        const QString text = model.shown_text(number, column);
        if (number++ < rows_measured || row.is_summary || text.size() > longest)
            width = std::max(width, widest_line(row.is_summary ? bold : plain, text));
        longest = std::max(longest, text.size());
    }
    for (const QString& choice : model.column(column).choices)
        width = std::max(width, plain.horizontalAdvance(choice) + drop_down_arrow);
    return width;
}

/// The first link of the row from `cell` on, so that Enter follows it; the cell itself when there is none.
QModelIndex next_link(const GridModel& model, const QModelIndex& cell)
{
    for (int column = cell.column(); column < model.columnCount(); ++column)
        if (model.column(column).is_link)
            return cell.siblingAtColumn(column);
    return cell;
}

} // namespace

TextGrid::TextGrid(const QString& name, const QStringList& headings)
    : model_(new GridModel(this)), heading_(new GridHeading(this))
{
    setObjectName(name);
    setHorizontalHeader(heading_);
    setModel(model_);
    setItemDelegate(new CellEditors(model_));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(EditKeyPressed | AnyKeyPressed);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QPalette colours;
    colours.setColor(QPalette::Highlight, Theme::current_row);
    colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);

    refit_.setSingleShot(true);
    refit_.callOnTimeout(this, [this] {
        updateGeometry();
        fit_columns();
    });
    connect(model_, &GridModel::modelReset, this, &TextGrid::texts_changed);
    connect(model_, &GridModel::rowsInserted, this, &TextGrid::texts_changed);
    connect(model_, &GridModel::dataChanged, this, &TextGrid::texts_changed);
    connect(model_, &GridModel::edited, this, &TextGrid::cell_edited);
    connect(this, &QTableView::clicked, this, &TextGrid::activate);
    connect(heading_, &QHeaderView::sectionResized, this, [this](int, int old_width, int new_width) {
        const bool hidden_or_shown = old_width == 0 || new_width == 0;
        if (hidden_or_shown)
            texts_changed();
    });
    set_headings(headings);
}

void TextGrid::set_headings(const QStringList& headings)
{
    make_columns(headings.size(), {headings});
}

void TextGrid::set_headings(const QStringList& upper, const QStringList& lower)
{
    make_columns(upper.size(), {upper, lower});
}

void TextGrid::set_column_count(int count)
{
    make_columns(count, {});
}

void TextGrid::make_columns(int count, const QList<QStringList>& heading_rows)
{
    model_->reset_columns(count);
    heading_->set_rows(heading_rows);
    for (int column = 0; column < count; ++column)
        showColumn(column);
}

int TextGrid::column_count() const
{
    return model_->columnCount();
}

QStringList TextGrid::headings() const
{
    return heading_->rows().value(heading_->rows().size() - 1);
}

void TextGrid::set_alignment(int column, Qt::Alignment alignment)
{
    model_->column(column).alignment = alignment;
    viewport()->update();
}

void TextGrid::align_right_from(int first)
{
    for (int column = first; column < column_count(); ++column)
        set_alignment(column, Qt::AlignRight);
}

void TextGrid::set_shown_as(int column, std::function<QString(const QString&)> shown_as)
{
    model_->column(column).shown_as = std::move(shown_as);
    texts_changed();
}

void TextGrid::set_label_column(int column)
{
    model_->column(column).is_label = true;
    viewport()->update();
}

void TextGrid::set_link_column(int column)
{
    model_->column(column).is_link = true;
    viewport()->update();
}

void TextGrid::set_back_colour(int column, const QColor& colour)
{
    model_->column(column).background = colour;
    viewport()->update();
}

void TextGrid::set_editable(int column, const QStringList& choices)
{
    model_->column(column).is_editable = true;
    model_->column(column).editable_in = {};
    model_->column(column).choices = choices;
    texts_changed();
}

void TextGrid::set_editable_in(int column, std::function<bool(int row)> in_row)
{
    set_editable(column);
    model_->column(column).editable_in = std::move(in_row);
}

void TextGrid::set_visible_rows(int count)
{
    visible_rows_ = count;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    updateGeometry();
}

void TextGrid::set_rows(const QList<QStringList>& rows, const QStringList& keys)
{
    QList<GridModel::Row> keyed;
    keyed.reserve(rows.size());
    for (const QStringList& cells : rows)
        keyed.append({cells, keys.value(keyed.size())});
    model_->reset_rows(std::move(keyed));
}

int TextGrid::append_row(const QStringList& cells, const QString& key)
{
    model_->append({GridModel::Row{cells, key}});
    return row_count() - 1;
}

void TextGrid::remove_row(int row)
{
    // Left to itself, the view would report the neighbour under the number that it had before the removal.
    const bool was_current = row >= 0 && row == current_row();
    if (was_current)
        set_current_row(-1);
    model_->remove(row, 1);
    if (was_current)
        set_current_row(std::min(row, row_count() - 1));
}

void TextGrid::clear_rows()
{
    model_->reset_rows({});
}

void TextGrid::set_row_count(int count)
{
    if (current_row() >= count)
        set_current_row(-1);
    if (count > row_count())
        model_->append(QList<GridModel::Row>(count - row_count()));
    else
        model_->remove(count, row_count() - count);
}

int TextGrid::row_count() const
{
    return model_->rowCount();
}

void TextGrid::set_summary_row(int row)
{
    model_->replace(row, {row_texts(row), key(row), true});
}

void TextGrid::mark_cell(int row, int column)
{
    GridModel::Row marked = model_->rows().value(row);
    marked.marked_column = column;
    model_->replace(row, std::move(marked));
}

QString TextGrid::text(int row, int column) const
{
    return model_->rows().value(row).cells.value(column);
}

void TextGrid::set_text(int row, int column, const QString& text)
{
    model_->set_text(row, column, text);
}

QStringList TextGrid::row_texts(int row) const
{
    QStringList cells = model_->rows().value(row).cells;
    cells.resize(std::max<qsizetype>(cells.size(), column_count()));
    return cells;
}

QList<QStringList> TextGrid::all_texts() const
{
    QList<QStringList> rows;
    for (int row = 0; row < row_count(); ++row)
        rows << row_texts(row);
    return rows;
}

void TextGrid::set_row_texts(int row, const QStringList& cells)
{
    model_->replace(row, {cells, key(row), model_->rows().value(row).is_summary});
}

QString TextGrid::key(int row) const
{
    return model_->rows().value(row).key;
}

int TextGrid::find_key(const QString& key) const
{
    const auto& rows = model_->rows();
    const auto found = std::ranges::find(rows, key, &GridModel::Row::key);
    return found == rows.end() ? -1 : found - rows.begin();
}

int TextGrid::current_row() const
{
    return currentIndex().row();
}

void TextGrid::set_current_row(int row)
{
    const int column = currentIndex().isValid() ? currentIndex().column() : std::max(columnAt(0), 0);
    const QModelIndex cell = model_->index(row, column);
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TextGrid::commit_edit()
{
    // The view commits and closes the editor of the cell that it believes to be leaving.
    if (state() == EditingState)
        QTableView::currentChanged(currentIndex(), currentIndex());
}

QSize TextGrid::sizeHint() const
{
    return size_for(visible_rows_ > 0 ? visible_rows_ : 10);
}

QSize TextGrid::minimumSizeHint() const
{
    return visible_rows_ > 0 ? sizeHint() : QTableView::minimumSizeHint();
}

void TextGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (current.isValid() && current.row() != previous.row())
        emit current_row_changed(current.row());
}

void TextGrid::focusInEvent(QFocusEvent* event)
{
    const bool by_keyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (by_keyboard && current_row() < 0)
        set_current_row(0);
    // The view would pick a current row of its own, even when the window is merely activated.
    if (current_row() >= 0)
        QTableView::focusInEvent(event);
}

void TextGrid::keyPressEvent(QKeyEvent* event)
{
    if (!is_enter(*event))
        QTableView::keyPressEvent(event);
    else if (state() != EditingState && currentIndex().isValid())
        activate(next_link(*model_, currentIndex()));
}

void TextGrid::resizeEvent(QResizeEvent* event)
{
    fit_columns();
    QTableView::resizeEvent(event);
}

void TextGrid::activate(const QModelIndex& cell)
{
    if (cell.flags().testFlag(Qt::ItemIsEditable))
        edit(cell, AllEditTriggers, nullptr);
    emit cell_activated(cell.row(), cell.column());
}

void TextGrid::texts_changed()
{
    needed_widths_.clear();
    if (!refit_.isActive())
        refit_.start();
}

const std::vector<int>& TextGrid::needed_widths() const
{
    if (needed_widths_.empty()) {
        for (int column = 0; column < column_count(); ++column)
            needed_widths_.push_back(isColumnHidden(column)
                                         ? 0
                                         : std::min(text_width(*model_, column, font()) + cell_padding, widest_column));
        heading_->make_room(needed_widths_);
    }
    return needed_widths_;
}

void TextGrid::fit_columns()
{
    const std::vector<int> widths = needed_widths();
    int spare = std::max(0, viewport()->width() - std::reduce(widths.begin(), widths.end()));
    int sharers = std::ranges::count_if(widths, [](int width) { return width > 0; });
    for (int column = 0; column < std::ssize(widths); ++column) {
        if (widths[column] == 0)
            continue;
        const int share = spare / sharers--;
        spare -= share;
        setColumnWidth(column, widths[column] + share);
    }
}

QSize TextGrid::size_for(int rows) const
{
    const std::vector<int>& widths = needed_widths();
    const int scroll_bar = row_count() > rows ? verticalScrollBar()->sizeHint().width() : 0;
    return {std::reduce(widths.begin(), widths.end()) + scroll_bar + 2 * frameWidth(),
            heading_->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth()};
}

} // namespace fenro
