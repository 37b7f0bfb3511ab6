#pragma once

#include "platform/cell_value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fenro {

/// A cell as "B2" or as {2, 2}: row first, both counted from 1. Anything off the sheet throws a Failure.
struct CellAddress {
    CellAddress(int row, int column);
    CellAddress(const QString& address);
    CellAddress(const char* address) : CellAddress(QString(address)) {}

    /// As in "AF12".
    QString text() const;

    int row = 0;
    int column = 0;
};

/// Automatic puts figures and durations right, and all else in the centre.
enum class CellAlignment { Automatic, Left, Centre, Right };

struct SheetColumn {
    QString heading;
    /// What the texts written into this column become. A text that spells no such value ("Total") stays a text.
    CellKind kind = CellKind::Text;
    /// Of figures. When not given, a text shows as many as it was written with, and a computed fraction two.
    std::optional<int> decimals;
    /// A heading above `heading`, spanning the neighbours that have the same one.
    QString group;
    CellAlignment alignment = CellAlignment::Automatic;
    /// The least width in characters. Every column widens by itself to fit its heading and its cells.
    int width = 0;
    /// Shown behind the figures, which stay numbers. The texts written into the column may end in it.
    QString unit;
};

/// A column for each heading. Those beyond the last of `kinds` are of that kind too.
std::vector<SheetColumn> sheet_columns(const QStringList& headings, const std::vector<CellKind>& kinds);

/// A caption in the header block, between the title and the headings.
struct SheetLabel {
    CellAddress cell;
    QString text;
};

/// The layout of a sheet. Texts are resolved when it is made, so it comes from a function, not from a constant.
struct SheetTemplate {
    /// The file's name without its ending.
    QString name;
    /// Stands in A1.
    QString title;
    std::vector<SheetLabel> labels;
    /// The headings take this row, and the next one too when a column has a group.
    int heading_row = 4;
    /// From column A on.
    std::vector<SheetColumn> columns;
    /// Needed only where the table does not begin right below the headings.
    int first_data_row = 0;
    /// The cell that is active when the file is opened; A1 when none is given.
    std::optional<CellAddress> active_cell;
};

enum class RowStyle { Plain, Total };

/// A spreadsheet of one sheet, filled in any order and then saved as .xlsx:
///
///     Workbook book({.name = "dayfuel",
///                    .title = Text::FuelEconomyCalculation,
///                    .labels = {{"A3", Text::CarCode}},
///                    .heading_row = 4,
///                    .columns = {{Text::DateColumn, CellKind::Date}, {Text::DrivingDistance, CellKind::Number, 1}}});
///     book.set("B3", car_code);
///     book.append_list(rows);
///     book.append({Text::Total, total_km}, RowStyle::Total);
///
/// The look needs no care: every row of the table is ruled, written or not; the headings wrap, stay in view and repeat
/// on each printed page; the print is A4, one page wide. No cell is ever a formula.
class Workbook {
public:
    explicit Workbook(SheetTemplate layout);

    const QString& name() const { return layout_.name; }

    /// Writes any cell, the title and the headings too. Only in the table does the column's kind convert a text.
    void set(CellAddress cell, CellValue value);

    /// Adds a row below the last one of the table, from column A on, and gives its number. `{}` adds an empty row.
    int append(std::vector<CellValue> values, RowStyle style = RowStyle::Plain);
    /// The same for a row of a window's list. Texts beyond the template's last column are left out.
    int append_texts(const QStringList& texts, RowStyle style = RowStyle::Plain);

    /// The same for each row of a list.
    void append_list(const QList<QStringList>& rows);
    /// For a total or average row that is filled through `set`.
    void set_style(int row, RowStyle style);

    /// Joins a rectangle into one cell, which shows the value of `first`. Throws a Failure when it overlaps another.
    void merge(CellAddress first, CellAddress last);

    /// Leaves a complete file or throws a Failure; an old file is replaced only by a complete new one. Missing folders
    /// are created.
    void save(const QString& path) const;

private:
    friend class SheetWriter;

    struct Row {
        std::vector<CellValue> cells;
        RowStyle style = RowStyle::Plain;
    };
    struct Range {
        CellAddress first;
        CellAddress last;
    };

    void write_headings();
    Row& row_at(int row);
    int column_count() const { return static_cast<int>(layout_.columns.size()); }

    SheetTemplate layout_;
    int last_heading_row_;
    std::vector<Row> rows_;
    std::vector<Range> merged_;
};

} // namespace fenro
