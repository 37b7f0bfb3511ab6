#pragma once

#include "common/report_selection.h"
#include "platform/dialogs.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

#include <QDate>

#include <optional>

// What an analysis or a statistics report is about, from the window's boxes to the checked and looked-up selection.
namespace fenro {

/// The days from `begin` to `end`, both included.
struct ReportPeriod {
    QDate begin;
    QDate end;

    /// The bounds as YYMMDD, kept within the century that the records know.
    QString first_day() const;
    QString last_day() const;
};

/// The boxes as the user left them. A date that cannot be read is invalid.
struct ReportInput {
    QString car;
    QString driver;
    ReportPeriod period;
};

/// Which of the boxes count for a report.
struct ReportNeeds {
    bool car = true;
    bool driver = true;
    bool end_date = true;
    /// Asks for a code that is needed and missing.
    TextId code_request = Text::ChooseCarAndDriver;
};

/// A car or driver that the report does not need is empty; without an end date the period is the one day.
struct ReportScope {
    Car car;
    Driver driver;
    ReportPeriod period;

    /// As the graph windows and the printouts read it.
    Cls_Report selection() const;
};

/// What to tell the user when no report can be made of the input.
std::optional<Message> objection_to(const ReportInput& input, const ReportNeeds& needs);

/// Looks the codes up in the registers as they are now. A driver who is not registered has no name; a car that is
/// not registered throws a Failure.
ReportScope look_up_scope(Database& database, const ReportInput& input, const ReportNeeds& needs);

/// Car, driver and YYMMDD of each day that started on `date`, by car. Only `all_routes` lists unregistered cars.
QList<QStringList> list_days_started(Database& database, QDate date, const QString& route);
/// Each car and driver with a day in the period, once, by car. The two dates may come in either order.
QList<QStringList> list_recorded_pairs(Database& database, ReportPeriod period, const QString& route);

} // namespace fenro
