#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace fenro {

/// The sheet of an .xlsx file as an independent reader, openpyxl, finds it. Reading starts one Python process, and
/// throws a Failure when the file is no workbook.
class XlsxSheet {
public:
    explicit XlsxSheet(const QString& path);

    /// What the cell holds, whatever its format: "0012", "1234.5", "2024-03-01", "08:30", "2024-03-01 08:30", a
    /// duration as "25:05", or "". Times end in seconds only when they have some.
    QString value(const QString& address) const;
    /// "text", "number", "date", "time", "datetime", "duration", "formula" or "empty".
    QString type(const QString& address) const;
    /// As in "#,##0.0".
    QString number_format(const QString& address) const;
    bool is_bold(const QString& address) const;

    /// The values of a row from column A to its last cell that is not empty.
    QStringList row(int number) const;
    /// The types of the same cells.
    QStringList row_types(int number) const;
    int last_row() const;

    /// The cell that is active when the file is opened, as in "A3".
    QString active_cell() const;

    /// As in "E4:H4", sorted as texts.
    QStringList merged_ranges() const;

private:
    QJsonObject cell(const QString& address) const;
    QStringList addresses_in(int row) const;

    QJsonObject sheet_;
};

} // namespace fenro
