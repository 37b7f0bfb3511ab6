#pragma once

#include "platform/workbook.h"
#include "platform/xls_outline.h"

#include <QDateTime>
#include <QString>

namespace fenro {

/// The values on the active sheet of an .xls file.
class XlsSheet {
public:
    /// Throws a Failure that names the file when it is missing, no workbook, cut short or damaged.
    explicit XlsSheet(const QString& path);

    CellValue value(CellAddress cell) const;
    /// Without blanks around it: "0012", "1234.5", "2024-03-01", "08:30:00", "2024-03-01 08:30:00", or empty.
    QString text(CellAddress cell) const;
    /// A date cell, a date text or a number of days, with or without a time; a bare time falls on `day`. Invalid for
    /// anything else. It is a reading of the clock, held as UTC so that no change to summer time moves it.
    QDateTime moment(CellAddress cell, QDate day = {}) const;

private:
    XlsCells cells_;
};

} // namespace fenro
