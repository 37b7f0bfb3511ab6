#pragma once

#include <QComboBox>

class QStandardItemModel;
class QTreeView;

namespace fenro {

/// A drop-down list of several captioned columns. The first column is the code, which the closed box shows as its text.
/// It starts empty.
class ColumnCombo : public QComboBox {
    Q_OBJECT

public:
    explicit ColumnCombo(const QString& name, const QStringList& captions = {});

    /// Cells beyond the last caption are kept, but not shown.
    void set_captions(const QStringList& captions);
    /// The box keeps its text.
    void set_rows(const QList<QStringList>& rows);
    /// The same for a list of one column.
    void set_codes(const QStringList& codes);
    /// Lets the user type a text, in the list or not.
    void accept_typed_text();

    QString text() const;
    /// Any text, in the list or not; the empty one empties the box.
    void set_text(const QString& text);

    /// The row whose code is the text, or -1.
    int current_row() const;
    /// A cell of the current row; empty when there is none.
    QString cell(int column) const;

    void showPopup() override;

signals:
    /// The user chose a row. Changes made by the program are not reported.
    void chosen(int row);

protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;

private:
    QStandardItemModel* table_;
    QTreeView* list_;
    int shown_columns_ = 1;
    QString unlisted_text_;
};

} // namespace fenro
