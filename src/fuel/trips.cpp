/*
 * Reads trips from a sheet, merges them into S_M by key and loads them back. read_trips checks the
 * cells and throws at the first bad one, before anything is stored. store_trips then writes the
 * whole list in one transaction, and stored_trips returns the rows with their start and end parsed
 * again from text.
 */
#include "fuel/trips.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "fuel/fuel_sheet.h"
#include "texts/fuel.h"

#include <algorithm>

namespace fenro {
namespace {

enum TripColumn { Date = 2, Route, Vehicle, Start, End, Driver, Minutes };

constexpr int first_trip_row = 2;
// Texts in this format sort by time, which the min and max in store_trip rely on.
constexpr auto stamp_format = "yyyy-MM-dd HH:mm:ss";

QDateTime moment_in(const XlsSheet& sheet, CellAddress cell, QDate day = {})
{
    const QDateTime moment = sheet.moment(cell, day);
    if (!fits_ymd6(moment.date()))
        throw InvalidTripCell(cell);
    return moment;
}

double minutes_in(const XlsSheet& sheet, CellAddress cell)
{
    const QString text = sheet.text(cell);
    // An empty cell counts as 0 minutes. A text that is no number becomes -1 and so fails the same
    // test as a negative one.
    const double minutes = text.isEmpty() ? 0 : to_number(text).value_or(-1);
    if (minutes < 0)
        throw InvalidTripCell(cell);
    return minutes;
}

QString leading_digits(const QString& text)
{
    const auto end = std::ranges::find_if_not(text, is_digit);
    return text.left(end - text.begin());
}

Trip read_trip(const XlsSheet& sheet, int row)
{
    const QDate day = moment_in(sheet, {row, Date}).date();
    const QDateTime start = moment_in(sheet, {row, Start}, day);
    // A bare time is first put on the start's date. With a start at 23:50, an end of 00:10 comes
    // out earlier than the start and is read again for the next day.
    QDateTime end = moment_in(sheet, {row, End}, start.date());
    if (end < start) // a bare time then lies after midnight, while a date stays as it is
        end = moment_in(sheet, {row, End}, start.date().addDays(1));
    return {ymd6(day),
            leading_digits(sheet.text({row, Route})),
            car_code_in(sheet, {row, Vehicle}),
            sheet.text({row, Driver}).left(4),
            start,
            end,
            minutes_in(sheet, {row, Minutes})};
}

QDateTime from_stamp(const QString& stamp)
{
    // The Z makes Qt read the stamp as UTC, where no clock time is skipped by a change to summer
    // time.
    return QDateTime::fromString(stamp + 'Z', Qt::ISODate);
}

} // namespace

InvalidTripCell::InvalidTripCell(CellAddress cell)
    : Failure(Text::TripCellInvalid.arg(cell.text())), trip_number(cell.row - first_trip_row + 1)
{
}

std::vector<Trip> read_trips(const XlsSheet& sheet)
{
    std::vector<Trip> trips;
    for (int row = first_trip_row; !sheet.text({row, Date}).isEmpty(); ++row)
        trips.push_back(read_trip(sheet, row));
    return trips;
}

void Sheet_Table_Clear(Database& database)
{
    database.execute("DELETE FROM S_M");
}

void store_trip(Database& database, const Trip& trip)
{
    // The stored trip's minutes are read as stored_trips reads them.
    const double minutes =
        trip.minutes + number_of(database.value("SELECT D_F7 FROM S_M WHERE D_F1 = ?", {trip.key()}).value_or(""));
    // A stored trip from 08:00 to 09:00 with 60 minutes and a new one from 10:00 to 11:30 with 90
    // become 08:00 to 11:30 with 150. The sum is made beforehand, so D_F7 is simply replaced.
    // Route, vehicle, driver and date stay as first stored.
    database.execute("INSERT INTO S_M (D_F1, D_F2, D_F3, D_F4, D_F5, D_F6, D_F7, D_F8) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT DO UPDATE SET D_F5 = min(D_F5, excluded.D_F5), D_F6 = max(D_F6, excluded.D_F6), "
                     "D_F7 = excluded.D_F7",
                     {trip.key(), trip.route, trip.vehicle, trip.driver, trip.start.toString(stamp_format),
                      trip.end.toString(stamp_format), number_text(minutes), trip.date});
}

void store_trips(Database& database, const std::vector<Trip>& trips, StoredTrips earlier, const TripProgress& progress)
{
    Transaction transaction(database);
    // Clearing inside the transaction keeps the earlier trips if storing a new one fails.
    if (earlier == StoredTrips::Replace)
        Sheet_Table_Clear(database);
    for (int done = 0; const Trip& trip : trips) {
        store_trip(database, trip);
        progress(++done, std::ssize(trips));
    }
    transaction.commit();
}

std::vector<StoredTrip> stored_trips(Database& database)
{
    std::vector<StoredTrip> trips;
    // After the key, the columns follow the field order of Trip, which is why D_F8, the date,
    // comes second.
    for (const QStringList& row :
         database.rows("SELECT D_F1, D_F8, D_F2, D_F3, D_F4, D_F5, D_F6, D_F7 FROM S_M ORDER BY D_F2, D_F8, D_F1"))
        trips.push_back(
            {row[0], {row[1], row[2], row[3], row[4], from_stamp(row[5]), from_stamp(row[6]), number_of(row[7])}});
    return trips;
}

} // namespace fenro
