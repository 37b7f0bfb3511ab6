#include "fuel/trip_figures.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "tripdb/fleet.h"
#include "tripdb/samples.h"

#include <QHash>

namespace fenro {
namespace {

/// The minutes of a trip on one date, both ends included.
struct Leg {
    QString date;
    int first_minute;
    int last_minute;
};

int minute_of(const QDateTime& moment)
{
    return moment.time().hour() * 60 + moment.time().minute();
}

std::vector<Leg> legs_of(const Trip& trip)
{
    if (!trip.start.isValid() || trip.end.date() < trip.start.date())
        return {};
    if (trip.end.date() == trip.start.date())
        return {{trip.date, minute_of(trip.start), minute_of(trip.end)}};
    return {{trip.date, minute_of(trip.start), minutes_per_day - 1}, {ymd6(trip.end.date()), 0, minute_of(trip.end)}};
}

/// A field of the car's first day of that date; empty when the table has none.
QString day_field(Database& database, const char* table, const char* field, const QString& car, const QString& date)
{
    // The "+" keeps the search on the car's keys; the index of dates would open the long rows of every car.
    const QString sql = QString("SELECT %1 FROM %2 WHERE D_F1 BETWEEN ?1 AND ?1 || char(0x10FFFF) "
                                "AND substr(D_F1,1,4) = ?1 AND substr(+D_F1,-6) = ?2 ORDER BY D_F1 LIMIT 1");
    return database.value(sql.arg(field, table), {car, date}).value_or("");
}

void add_leg(Database& database, const QString& car, const Leg& leg, int limit, TripFigures& figures)
{
    const MinuteValues metres = minute_metres(day_field(database, "D_D7", "D_F2", car, leg.date));
    const MinuteValues speeds = minute_speeds(day_field(database, "D_D3", "D_F5", car, leg.date));
    for (int run = 0, minute = leg.first_minute; minute <= leg.last_minute; ++minute) {
        figures.km += metres[minute] / 1000.0;
        run = speeds[minute] > limit ? run + 1 : 0;
        figures.over_speed_minutes += run > 0;
        figures.over_speed_runs += run == 2;
    }
    for (const SuddenEvent& braking : sudden_events(day_field(database, "D_D2", "D_F2", car, leg.date))) {
        const int minute = minute_of_day(braking.time.left(4));
        figures.sudden_brakings += minute >= leg.first_minute && minute <= leg.last_minute;
    }
}

TripFigures figures_of(Database& database, const Trip& trip, int limit, int trips_that_date)
{
    TripFigures figures;
    for (const Leg& leg : legs_of(trip))
        add_leg(database, trip.car(), leg, limit, figures);
    const double accelerations = number_of(day_field(database, "D_D1", "D_F10", trip.car(), trip.date));
    figures.sudden_accelerations = round_half_even(accelerations / trips_that_date);
    return figures;
}

void store_figures(Database& database, const Trip& trip, const TripFigures& figures)
{
    database.update("S_M", {{"D_F1", trip.key()},
                            {"D_F9", number_text(figures.km)},
                            {"D_F10", figures.over_speed_minutes},
                            {"D_F11", figures.sudden_accelerations},
                            {"D_F12", figures.sudden_brakings},
                            {"D_F13", figures.over_speed_runs}});
}

} // namespace

std::vector<MeasuredTrip> measure_trips(Database& database, const Criteria& criteria,
                                        const std::function<void(qint64 done, qint64 total)>& progress)
{
    Transaction transaction(database);
    const std::vector<Trip> trips = stored_trips(database);
    const SpeedLimits limits(database, criteria);
    QHash<QString, int> trip_counts;
    for (const Trip& trip : trips)
        ++trip_counts[trip.car() + trip.date];

    std::vector<MeasuredTrip> measured;
    for (const Trip& trip : trips) {
        const TripFigures figures =
            figures_of(database, trip, limits.of(trip.car()), trip_counts[trip.car() + trip.date]);
        store_figures(database, trip, figures);
        measured.push_back({trip, figures});
        progress(std::ssize(measured), std::ssize(trips));
    }
    transaction.commit();
    return measured;
}

} // namespace fenro
