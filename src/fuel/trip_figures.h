#pragma once

#include "common/config.h"
#include "fuel/trips.h"

#include <vector>

namespace fenro {

/// What the recorded days say of a trip.
struct TripFigures {
    double km = 0;
    int over_speed_minutes = 0;
    /// The day's count, shared equally among the car's trips of that date.
    int sudden_accelerations = 0;
    int sudden_brakings = 0;
    /// Of at least two minutes. One that lasts over midnight counts on each day by itself.
    int over_speed_runs = 0;
};

struct MeasuredTrip {
    StoredTrip stored;
    TripFigures figures;
};

/// Computes the figures of every stored trip and writes them into S_M, as one transaction. Throws a Failure, and stores
/// nothing, when a trip's row is gone or its car's limit is not known. The outside system has its own driver codes, so
/// of a car's days on one date the one with the lowest key is read.
std::vector<MeasuredTrip> measure_trips(Database& database, const Criteria& criteria, const TripProgress& progress);

} // namespace fenro
