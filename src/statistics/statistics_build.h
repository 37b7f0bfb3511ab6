#pragma once

#include "common/config.h"
#include "platform/database.h"
#include "statistics/statistics_request.h"
#include "statistics/statistics_tables.h"

#include <QThread>

#include <cstdint>
#include <functional>
#include <vector>

namespace fenro {

/// The day-record rows of a request, worked out before the print table is rebuilt. The figures of a day do not depend
/// on another's, so `workers` threads work them out, each reading the days on a connection of its own; more than 12
/// would take more memory than they save time. That sees only
/// what is committed, and a transaction that has written would keep it from reading at all: the rows are worked out
/// before anything is written. The speed bands are left to Tmp_DB_Save. `working` is called now and then.
class RecordRows {
public:
    RecordRows(Database& database, const StatisticsRequest& request, const Cls_Config& config,
               const std::function<void()>& working, int workers = std::min(QThread::idealThreadCount(), 12));
    ~RecordRows();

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
};

/// Adds a row to the print table for each day of the request, in the order of the day keys, from `rows` of the same
/// request. Only a day that has both a summary and speeds, and whose car and driver are registered, gives one. The
/// speed bands heed neither the route nor the parity, and a day whose band text is NULL has no band row, which is
/// logged. The print table comes out the same whatever number of workers made `rows`. `working` is called for each
/// band day.
void Tmp_DB_Save(Database& database, const StatisticsRequest& request, const Cls_Config& config, const RecordRows& rows,
                 const std::function<void()>& working);

} // namespace fenro
