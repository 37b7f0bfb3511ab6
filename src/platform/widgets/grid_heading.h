#pragma once

#include <QHeaderView>

#include <vector>

namespace fenro {

/// The heading rows of a `TextGrid`.
class GridHeading : public QHeaderView {
public:
    explicit GridHeading(QWidget* grid);

    /// No row, one, or two of the same length. In two, equal neighbours merge: down a column, and along the upper row.
    void set_rows(const QList<QStringList>& rows);
    const QList<QStringList>& rows() const { return rows_; }

    /// Widens the columns that are too narrow for their headings.
    void make_room(std::vector<int>& widths) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Cell {
        QString text;
        QRect span; ///< in columns and heading rows
    };

    QSize size_of(const Cell& cell) const;
    int row_height() const;

    QList<QStringList> rows_;
    std::vector<Cell> cells_;
};

} // namespace fenro
