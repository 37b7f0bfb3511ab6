#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <functional>
#include <vector>

namespace fenro {

/// The texts of a `TextGrid`, and how they look.
class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    struct Column {
        Qt::Alignment alignment = Qt::AlignHCenter;
        bool is_label = false;
        bool is_link = false;
        /// Behind the cells of the column, when it is valid.
        QColor background;
        bool is_editable = false;
        /// When given, the column is editable only in the rows for which it holds.
        std::function<bool(int row)> editable_in;
        QStringList choices;
        /// What a cell shows of its text, when that is not the text itself. An edit begins from the text.
        std::function<QString(const QString&)> shown_as;
    };

    struct Row {
        QStringList cells;
        QString key;
        bool is_summary = false;
        int marked_column = -1;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void reset_columns(int count);
    Column& column(int number) { return columns_.at(number); }
    const Column& column(int number) const { return columns_.at(number); }

    const QList<Row>& rows() const { return rows_; }
    void reset_rows(QList<Row> rows);
    void append(const QList<Row>& rows);
    /// These two pass over rows that do not exist.
    void remove(int first, int count);
    void replace(int number, Row row);

    void set_text(int row, int column, const QString& text);
    /// What the cell shows.
    QString shown_text(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    bool setData(const QModelIndex& cell, const QVariant& value, int role) override;

signals:
    void edited(int row, int column);

private:
    std::vector<Column> columns_;
    QList<Row> rows_;
};

} // namespace fenro
