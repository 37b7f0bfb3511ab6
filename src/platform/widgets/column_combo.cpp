/*
 * A combo box whose popup is a tree view over a table of texts. Its text need not be in the list:
 * it is the edit line's once typing is accepted, else the current row's code, else unlisted_text_.
 * Steps that would lose the text, such as filling in new rows, take it through text() first and
 * put it back through set_text() last.
 */
#include "platform/widgets/column_combo.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTreeView>

#include <algorithm>

namespace fenro {

ColumnCombo::ColumnCombo(const QString& name, const QStringList& captions)
    : table_(new QStandardItemModel(0, 1, this)), list_(new QTreeView)
{
    setObjectName(name);
    setModel(table_);
    setView(list_);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(16);
    setMinimumContentsLength(6);
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->setAllColumnsShowFocus(true);
    list_->header()->setSectionsMovable(false);
    set_captions(captions);

    // Selecting another row makes a remembered unlisted text obsolete, whether the user or the
    // program does it.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { unlisted_text_.clear(); });
    connect(this, &QComboBox::activated, this, &ColumnCombo::chosen);
}

void ColumnCombo::set_captions(const QStringList& captions)
{
    table_->setHorizontalHeaderLabels(captions);
    list_->setHeaderHidden(captions.isEmpty());
    shown_columns_ = std::max<int>(1, captions.size());
}

void ColumnCombo::set_rows(const QList<QStringList>& rows)
{
    // QComboBox selects the first row added to an empty list by itself. Restoring the text at the
    // end undoes that, so an empty box stays empty and a code that the new rows lack lives on as
    // unlisted text.
    const QString shown = text();
    // Unlike clear(), this leaves the captions in the model.
    table_->setRowCount(0);
    for (const QStringList& cells : rows) {
        QList<QStandardItem*> items;
        for (const QString& text : cells)
            items.append(new QStandardItem(text));
        table_->appendRow(items);
    }
    set_text(shown);
}

void ColumnCombo::set_codes(const QStringList& codes)
{
    QList<QStringList> rows;
    for (const QString& code : codes)
        rows << QStringList{code};
    set_rows(rows);
}

void ColumnCombo::accept_typed_text()
{
    const QString shown = text();
    setEditable(true);
    setCompleter(nullptr); // it would turn the typed code "10" into the listed "1001"
    // The new edit line starts with the current item's text, so an unlisted one has to be put in
    // again.
    set_text(shown);
}

QString ColumnCombo::text() const
{
    return isEditable() || currentIndex() >= 0 ? currentText() : unlisted_text_;
}

void ColumnCombo::set_text(const QString& text)
{
    const int row = findText(text);
    setCurrentIndex(row);
    // Must follow setCurrentIndex, whose signal clears unlisted_text_.
    unlisted_text_ = row < 0 ? text : QString();
    setEditText(text);
    // Between two unlisted texts the index stays at -1, so no change of row would bring about the
    // repaint.
    update();
}

// Once the user types over a chosen row, that row no longer counts, and the first one with the
// typed code does, if there is one.
int ColumnCombo::current_row() const
{
    // Several rows may share a code, so the one that was chosen comes first.
    return currentIndex() >= 0 && itemText(currentIndex()) == text() ? currentIndex() : findText(text());
}

QString ColumnCombo::cell(int column) const
{
    return table_->index(current_row(), column).data().toString();
}

void ColumnCombo::showPopup()
{
    constexpr int column_gap = 14;
    int width = list_->verticalScrollBar()->sizeHint().width();
    // While the last column stretches, its width is not that of its contents, so stretching waits
    // until all are measured. It then takes up any width left over.
    list_->header()->setStretchLastSection(false);
    for (int column = 0; column < table_->columnCount(); ++column) {
        list_->setColumnHidden(column, column >= shown_columns_);
        if (column < shown_columns_) {
            list_->resizeColumnToContents(column);
            list_->setColumnWidth(column, list_->columnWidth(column) + column_gap);
            width += list_->columnWidth(column);
        }
    }
    list_->header()->setStretchLastSection(true);
    list_->setMinimumWidth(width);
    QComboBox::showPopup();
}

void ColumnCombo::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    // The base class fills in the current item's text, which is empty at index -1; a box without
    // an edit line would then paint an unlisted text as nothing.
    option->currentText = text();
}

} // namespace fenro
