/*
 * Measures stored trips against the minute-by-minute records of their cars' days and writes the
 * results into S_M. Each trip is split at midnight into legs, and add_leg adds the distance,
 * over-speed and brakings of one leg to the trip's figures. Sudden accelerations are known as a
 * count for the day, so they are shared out instead. The day texts come through DayField, whose
 * key cache lasts for one run of measure_trips.
 */
#include "fuel/trip_figures.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "texts/fuel.h"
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

// A trip from 23:50 to 00:10 gives the minutes 1430 to 1439 of the first date and 0 to 10 of the
// next. The first leg takes its date from the trip's key, not from its start. An invalid start, or
// an end on an earlier date, gives no legs, so such a trip gets no distance, over-speed or
// brakings.
std::vector<Leg> legs_of(const StoredTrip& stored)
{
    const Trip& trip = stored.trip;
    if (!trip.start.isValid() || trip.end.date() < trip.start.date())
        return {};
    if (trip.end.date() == trip.start.date())
        return {{stored.date(), minute_of(trip.start), minute_of(trip.end)}};
    return {{stored.date(), minute_of(trip.start), minutes_per_day - 1},
            {ymd6(trip.end.date()), 0, minute_of(trip.end)}};
}

/// One field of a table of recorded days, by car and date. Of a car's days on one date, the lowest key counts.
class DayField {
public:
    // Table and field are pasted into the SQL and must be fixed names. The descending order
    // matters: `of` lets later keys overwrite earlier ones, so the lowest key of a car is the one
    // that stays.
    DayField(Database& database, const char* table, const char* field)
        : database_(database),
          keys_of_date_(QString("SELECT D_F1 FROM %1 WHERE substr(D_F1,-6) = ? ORDER BY +D_F1 DESC").arg(table)),
          field_of_key_(QString("SELECT %1 FROM %2 WHERE D_F1 = ?").arg(field, table))
    {
    }

    /// Empty when the table has no such day.
    QString of(const QString& car, const QString& date)
    {
        // No index leads from a car and a date to their key, so a date's keys are fetched once for all cars.
        if (!keys_.contains(date)) {
            // This creates the entry even when the date has no keys, so such a date is not queried
            // again.
            QHash<QString, QString>& keys = keys_[date];
            for (const QString& key : database_.column(keys_of_date_, {date}))
                keys[key.left(4)] = key;
        }
        return database_.value(field_of_key_, {keys_[date].value(car)}).value_or("");
    }

private:
    Database& database_;
    QString keys_of_date_;
    QString field_of_key_;
    /// By date, then by car.
    QHash<QString, QHash<QString, QString>> keys_;
};

struct RecordedDays {
    // Must stay the first member: the fields below are initialised from it, and members are
    // initialised in the order of their declaration.
    Database& database;
    DayField accelerations{database, "D_D1", "D_F10"};
    DayField brakings{database, "D_D2", "D_F2"};
    DayField speeds{database, "D_D3", "D_F5"};
    DayField distances{database, "D_D7", "D_F2"};
};

void add_leg(RecordedDays& days, const QString& car, const Leg& leg, int limit, TripFigures& figures)
{
    const MinuteValues metres = minute_metres(days.distances.of(car, leg.date));
    const OverSpeedMinutes over = over_speeds(days.speeds.of(car, leg.date), limit);
    for (int minute = leg.first_minute; minute <= leg.last_minute; ++minute) {
        figures.km += metres[minute] / 1000.0;
        figures.over_speed_minutes += over[minute];
    }
    figures.over_speed_runs += over_speed_runs(over, leg.first_minute, leg.last_minute);
    for (const SuddenEvent& braking : sudden_events(days.brakings.of(car, leg.date))) {
        const int minute = minute_of_day(braking.time.left(4));
        // The comparison adds 1 or 0. In a leg from minute 480 to 540, a braking in minute 510 or
        // 540 counts and one in minute 541 does not.
        figures.sudden_brakings += minute >= leg.first_minute && minute <= leg.last_minute;
    }
}

TripFigures figures_of(RecordedDays& days, const StoredTrip& trip, int limit, int trips_that_date)
{
    TripFigures figures;
    for (const Leg& leg : legs_of(trip))
        add_leg(days, trip.car(), leg, limit, figures);
    const int accelerations = whole_count_of(days.accelerations.of(trip.car(), trip.date()));
    // The factor 1.0 keeps the division from dropping the fraction before rounding. Halves go to
    // the even number: 5 accelerations over 2 trips give 2 each, and 7 give 4 each, so the shares
    // need not add up to the day's count.
    figures.sudden_accelerations = round_half_even(1.0 * accelerations / trips_that_date);
    return figures;
}

void store_figures(Database& database, const StoredTrip& trip, const TripFigures& figures)
{
    const bool stored = database.update("S_M", {{"D_F1", trip.key},
                                                {"D_F9", number_text(figures.km)},
                                                {"D_F10", figures.over_speed_minutes},
                                                {"D_F11", figures.sudden_accelerations},
                                                {"D_F12", figures.sudden_brakings},
                                                {"D_F13", figures.over_speed_runs}});
    // Leaves measure_trips before its commit, so the figures of the trips before this one are not
    // kept either.
    if (!stored)
        throw Failure(Text::TripGone.arg(trip.key));
}

} // namespace

std::vector<MeasuredTrip> measure_trips(Database& database, const Criteria& criteria, const TripProgress& progress)
{
    Transaction transaction(database);
    const std::vector<StoredTrip> trips = stored_trips(database);
    const SpeedLimits limits(database, criteria);
    // Counted in a pass of its own, because the share of the first trip already depends on how
    // many trips its car has that date. The count includes the trip itself, so the later division
    // is not by 0.
    QHash<QString, int> trip_counts;
    for (const StoredTrip& trip : trips)
        ++trip_counts[trip.car() + trip.date()];

    RecordedDays days{database};
    std::vector<MeasuredTrip> measured;
    for (const StoredTrip& trip : trips) {
        const TripFigures figures =
            figures_of(days, trip, limits.for_report(trip.car()), trip_counts[trip.car() + trip.date()]);
        store_figures(database, trip, figures);
        measured.push_back({trip, figures});
        progress(std::ssize(measured), std::ssize(trips));
    }
    transaction.commit();
    return measured;
}

} // namespace fenro
