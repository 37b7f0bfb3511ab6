#pragma once

#include <QTableView>
#include <QTimer>

#include <functional>
#include <vector>

namespace fenro {

class GridHeading;
class GridModel;

/// A grid of texts, quick at any number of rows. Rows and columns count from 0, and the headings are not rows.
///
/// Columns are as wide as their headings and texts ask, and share the spare width; `hideColumn` hides one. The user
/// selects one whole row, and Tab leaves the grid.
/// Reading outside the grid gives the empty text; writing there does nothing.
class TextGrid : public QTableView {
    Q_OBJECT

public:
    explicit TextGrid(const QString& name, const QStringList& headings = {});

    // One of these three comes before all else: it makes the columns anew, plain and shown, and keeps the rows.

    /// One column for each heading. A heading may break its line with "\n".
    void set_headings(const QStringList& headings);
    /// Two heading rows, in which equal neighbours merge: down a column, and along the upper row.
    void set_headings(const QStringList& upper, const QStringList& lower);
    /// Columns without headings.
    void set_column_count(int count);

    int column_count() const;
    /// The lowest heading row.
    QStringList headings() const;

    /// Texts are centred at first.
    void set_alignment(int column, Qt::Alignment alignment);
    /// For figures: sets the columns from `first` to the last one right.
    void align_right_from(int first);
    /// Shows each cell of the column as `shown_as` makes its text, which stays what `text` gives and what an edit
    /// begins from.
    void set_shown_as(int column, std::function<QString(const QString&)> shown_as);
    /// Makes the cells look like headings.
    void set_label_column(int column);
    /// Makes the cells look like links; `cell_activated` tells when one is followed.
    void set_link_column(int column);
    /// Gives the cells of a column a background of their own, which label cells and totals do not take.
    void set_back_colour(int column, const QColor& colour);
    /// Lets the user type into the cells, or, given `choices`, pick from a drop-down list.
    void set_editable(int column, const QStringList& choices = {});
    /// Lets the user type into the cells of the rows for which `in_row` holds, as the grid stands when they begin.
    void set_editable_in(int column, std::function<bool(int row)> in_row);
    /// For the small grids of a form: exactly as high as `count` rows, and never narrower than the columns.
    void set_visible_rows(int count);

    /// Replaces all rows and leaves none current. A row may be shorter or longer than the grid is wide.
    /// A key is a text that goes with its row unseen.
    void set_rows(const QList<QStringList>& rows, const QStringList& keys = {});
    /// Returns the new row's number.
    int append_row(const QStringList& cells, const QString& key = {});
    /// If it was the current row, its neighbour becomes current.
    void remove_row(int row);
    void clear_rows();
    /// Adds empty rows, or removes the last ones.
    void set_row_count(int count);
    int row_count() const;
    /// Sets a row off in bold, as a total.
    void set_summary_row(int row);
    /// Sets one cell of a row off in colour.
    void mark_cell(int row, int column);

    QString text(int row, int column) const;
    void set_text(int row, int column, const QString& text);
    /// At least one text for each column.
    QStringList row_texts(int row) const;
    /// The same of every row.
    QList<QStringList> all_texts() const;
    void set_row_texts(int row, const QStringList& cells);
    QString key(int row) const;
    /// The first row with that key, or -1.
    int find_key(const QString& key) const;

    /// -1 when there is none. The first row becomes current when Tab enters a grid that has none.
    int current_row() const;
    /// Selects the row and scrolls to it; -1 leaves no row current.
    void set_current_row(int row);

    /// Takes over what the user is still typing into a cell. Call it before reading an editable grid.
    void commit_edit();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// Another row is current, by the user's doing or the program's. Not sent when no row is left current.
    void current_row_changed(int row);
    /// A cell was clicked, or Enter was pressed on it.
    void cell_activated(int row, int column);
    /// The user changed the text of a cell.
    void cell_edited(int row, int column);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void make_columns(int count, const QList<QStringList>& heading_rows);
    void activate(const QModelIndex& cell);
    void texts_changed();
    const std::vector<int>& needed_widths() const;
    void fit_columns();
    QSize size_for(int rows) const;

    GridModel* model_;
    GridHeading* heading_;
    int visible_rows_ = 0;
    mutable std::vector<int> needed_widths_; ///< empty until they are measured again
    QTimer refit_;
};

} // namespace fenro
