#pragma once

#include "common/config.h"
#include "platform/database.h"
#include "platform/side_by_side.h"
#include "statistics/statistics_request.h"
#include "statistics/statistics_tables.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fenro {

/// The day-record rows of a request, stored in the print table as they are worked out and kept for the totals. The
/// figures of a day do not depend on another's, so `workers` threads work them out, each reading the days of some cars
/// on a connection of its own; more than 12 would take more memory than they save time.
class RecordRows {
public:
    /// Stores the rows car by car, within a transaction that has emptied the print table and written nothing else. A
    /// worker's connection sees only what is committed, and one written page of the file would keep it from reading,
    /// so `database` must keep its pages until the commit (`PRAGMA cache_spill = OFF`). The speed bands are left to
    /// Tmp_DB_Save. `working` is called now and then.
    RecordRows(Database& database, const StatisticsRequest& request, const Cls_Config& config,
               const std::function<void()>& working, int workers);
    ~RecordRows();

    /// The rows of a report of days with their figures, in the order of the print table; none for the totals.
    const std::vector<RecordRow>& days() const { return days_; }
    /// What the totals take of the rows, in the order of the print table; nothing for a report of days.
    TotalRows totals() const;

private:
    friend void Tmp_DB_Save(Database&, const StatisticsRequest&, const Cls_Config&, const RecordRows&,
                            const std::function<void()>&);
    struct Stretch;
    class StoredRow;
    /// Where a row is kept.
    struct Place {
        std::uint32_t stretch;
        std::uint32_t row;
    };

    const StoredRow& stored_row(const Place& place) const;

    std::vector<Stretch> stretches_;
    /// The rows in the order of the print table.
    std::vector<Place> order_;
    /// Whether they were stored in the order of their codes.
    bool in_order_ = true;
    std::vector<RecordRow> days_;
};

/// Completes the print table for the request from `rows` of the same request, which have stored the day rows: it logs
/// their failures, and sorts them by their codes when a day filed under an earlier car than its key's broke that
/// order. Only a day that has both a summary and speeds, and whose car and driver are registered, gives a row. The
/// speed bands are added here, one row for each day, in the order of the day keys; they heed neither the route nor the
/// parity, and a day whose band text is NULL has no band row, which is logged. `working` is called for each band day.
void Tmp_DB_Save(Database& database, const StatisticsRequest& request, const Cls_Config& config, const RecordRows& rows,
                 const std::function<void()>& working);

/// Empties the print table and fills it for the request, as one transaction, with the day rows stored as they are
/// worked out, which `rows` then holds for the totals. The print table comes out the same whatever the number of
/// `workers`. False when the table is left without a row. The transaction is its connection's outermost: inside an
/// open one this throws a Failure and changes nothing.
bool rebuild_statistics_table(Database& database, const StatisticsRequest& request, const Cls_Config& config,
                              const std::function<void()>& working, std::optional<RecordRows>& rows,
                              int workers = side_by_side_workers());

} // namespace fenro
