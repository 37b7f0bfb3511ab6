/*
 * Takes a report's selection from the raw boxes to a checked scope, and lists the recorded days
 * and pairs to choose from. objection_to judges the input without the database; look_up_scope then
 * fetches the car and driver. Both work on period_in_force, so the period that was checked is the
 * one reported on.
 */
#include "analysis/report_scope.h"

#include "common/digit_texts.h"
#include "platform/failure.h"
#include "texts/analysis.h"

namespace fenro {
namespace {

ReportPeriod period_in_force(const ReportInput& input, const ReportNeeds& needs)
{
    // Without an end date both bounds are the start date, so an unreadable or earlier date in the
    // end box raises no objection.
    return {input.period.begin, needs.end_date ? input.period.end : input.period.begin};
}

Car registered_car(Database& database, const QString& code)
{
    if (const std::optional<Car> car = find_car(database, code))
        return *car;
    throw Failure("car " + code + " is not registered");
}

QList<QStringList> list_summaries(Database& database, const QString& columns, ReportPeriod period, const QString& route)
{
    if (!period.begin.isValid() || !period.end.isValid())
        return {};
    // BETWEEN finds nothing when its lower bound is the greater one. The period is a copy, so the
    // caller's dates stay as they were.
    if (period.begin > period.end)
        std::swap(period.begin, period.end);

    // The first two placeholders take the bounds and the third, inside the car_on_route condition,
    // the route. DISTINCT works on the chosen columns: a pair with three days gives three rows
    // when D_F4 is among them and one when it is not.
    const QString sql = "SELECT DISTINCT %1 FROM D_D1 WHERE D_F4 BETWEEN ? AND ? AND %2 ORDER BY D_F2, D_F3";
    const std::vector<QStringList> rows =
        database.rows(sql.arg(columns, car_on_route("D_F2")), {period.first_day(), period.last_day(), route});
    return {rows.begin(), rows.end()};
}

} // namespace

QString ReportPeriod::first_day() const
{
    return ymd6_bound(begin);
}

QString ReportPeriod::last_day() const
{
    return ymd6_bound(end);
}

Cls_Report ReportScope::selection() const
{
    // The times span the whole of the first and last day, matching the fixed time boxes of the
    // analysis window.
    return {.car_code = car.code,
            .Driver_Code = driver.code,
            .Driver_Name = driver.name,
            .Car_Government = car.management_number,
            .Start_Date = ymd8(period.begin),
            .Start_Time = "00:00",
            .End_Date = ymd8(period.end),
            .End_Time = "23:59"};
}

std::optional<Message> objection_to(const ReportInput& input, const ReportNeeds& needs)
{
    const auto [begin, end] = period_in_force(input, needs);
    // Validity comes before order, since comparing dates means nothing while one of them is
    // invalid. Equal dates pass as a period of one day.
    if (!begin.isValid() || !end.isValid())
        return Message{Text::EnterReportDate, MessageIcon::Information};
    if (begin > end)
        return Message{Text::StartAfterEnd, MessageIcon::Critical};
    // A box that the report does not need may be empty. One message covers both codes, whichever
    // is missing.
    if ((needs.car && input.car.isEmpty()) || (needs.driver && input.driver.isEmpty()))
        return Message{needs.code_request, MessageIcon::Information};
    return std::nullopt;
}

ReportScope look_up_scope(Database& database, const ReportInput& input, const ReportNeeds& needs)
{
    ReportScope scope{.period = period_in_force(input, needs)};
    if (needs.car)
        scope.car = registered_car(database, input.car);
    // An unknown driver is not a failure, unlike an unknown car: the code goes on as it was typed.
    if (needs.driver)
        scope.driver = find_driver(database, input.driver).value_or(Driver{input.driver});
    return scope;
}

QList<QStringList> list_days_started(Database& database, QDate date, const QString& route)
{
    // Using the date for both bounds limits the list to that day.
    return list_summaries(database, "D_F2, D_F3, D_F4", {date, date}, route);
}

QList<QStringList> list_recorded_pairs(Database& database, ReportPeriod period, const QString& route)
{
    return list_summaries(database, "D_F2, D_F3", period, route);
}

} // namespace fenro
