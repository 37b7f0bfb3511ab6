#pragma once

#include "platform/database.h"
#include "platform/failure.h"
#include "platform/xls_sheet.h"

#include <QDateTime>

#include <functional>
#include <vector>

// The trips of an outside bus-operation system (QDX): its sheets, and the table S_M that keeps them.
namespace fenro {

struct Trip {
    /// YYMMDD.
    QString date;
    QString route;
    /// The number plate, which ends in the car code.
    QString vehicle;
    QString driver;
    QDateTime start;
    QDateTime end;
    double minutes = 0;

    QString car() const { return vehicle.right(4); }
    QString key() const { return car() + date + driver; }
};

/// A trip as S_M keeps it. Its car and date are those of its key, whatever its other fields hold.
struct StoredTrip {
    QString key;
    Trip trip;

    QString car() const { return key.left(4); }
    /// YYMMDD.
    QString date() const { return key.mid(4, 6); }
};

using TripProgress = std::function<void(qint64 done, qint64 total)>;

/// A cell of a trip sheet does not hold what its column must.
class InvalidTripCell : public Failure {
public:
    explicit InvalidTripCell(CellAddress cell);

    /// Counted from 1, which is row 2 of the sheet.
    int trip_number;
};

/// The trips from row 2 down to the first row without a date. Columns B to H hold date, route, vehicle, start, end,
/// driver and minutes. Throws an InvalidTripCell.
std::vector<Trip> read_trips(const XlsSheet& sheet);

void Sheet_Table_Clear(Database& database);

/// Adds the trip. One with the key of a stored trip widens that one's start and end and adds to its minutes.
void store_trip(Database& database, const Trip& trip);

enum class StoredTrips { Keep, Replace };

/// Stores the trips of one sheet, as one transaction.
void store_trips(Database& database, const std::vector<Trip>& trips, StoredTrips earlier, const TripProgress& progress);

/// By route and date, both as texts.
std::vector<StoredTrip> stored_trips(Database& database);

} // namespace fenro
