#pragma once

#include "common/config.h"
#include "evaluation/month.h"
#include "platform/side_by_side.h"

#include <functional>

// Bringing the stored over-speed minutes and marks in line with the criteria. A run is one transaction, so a failure
// never leaves days side by side that were scored by different rules, and the outermost of its connection: started
// inside an open transaction, it throws a Failure and scores nothing. A day with per-minute speeds is counted against
// the limit of its car; when that is not known the run throws UnknownSpeedLimit and nothing is re-scored.
//
// The figures of a day do not depend on another's, so `workers` threads work them out, each reading stretches of days
// on a connection of its own, which sees only what is committed. They are then stored in the order of the days, and
// come out the same whatever the number of workers.
namespace fenro {

/// Scores every recorded day anew and gives their number. A day without per-minute speeds keeps its over-speed
/// minutes; one that has no mark yet is scaled by the sum of its per-minute distances, and one that has is scaled by
/// its summary's distance: when that is no number, the day keeps its figures and the log names it. `after_each_day` is
/// also called now and then while the workers go on, so that it can keep the windows painted.
int rescore_days(Database& database, const Criteria& criteria, const std::function<void()>& after_each_day = {},
                 int workers = side_by_side_workers());

/// Scores anew the month's days that have per-minute speeds, of the cars of `route` or of all. `working` is called as
/// `after_each_day` is above.
void rescore_month(Database& database, const Criteria& criteria, const Month& month, const QString& route,
                   const std::function<void()>& working = {}, int workers = side_by_side_workers());

} // namespace fenro
