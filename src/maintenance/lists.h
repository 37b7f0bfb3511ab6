#pragma once

#include "maintenance/distances.h"
#include "platform/workbook.h"

#include <QDate>

// The two lists of log entries, as rows of texts and as workbooks.
namespace fenro {

/// The error location of both exports.
inline constexpr int maintenance_export_location = 1062;

/// "Excel Print": names the export buttons, and stands on the sheets.
QString export_caption();

/// The entries of one car.
struct CarList {
    QString car_code;
    std::vector<MaintenanceEntry> entries;

    static QStringList headings();
    QList<QStringList> rows() const;
    Workbook workbook() const;
};

/// Entries of all cars.
struct FleetList {
    enum class Mode { Due, ExchangeDate };

    Mode mode = Mode::Due;
    /// The date that stood chosen when the list was built.
    std::optional<QDate> date;
    std::vector<ListedEntry> entries;

    QString title() const;
    static QStringList headings();
    QList<QStringList> rows() const;
    Workbook workbook() const;
};

} // namespace fenro
