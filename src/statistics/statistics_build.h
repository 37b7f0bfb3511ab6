#pragma once

#include "common/config.h"
#include "platform/database.h"
#include "statistics/statistics_request.h"
#include "statistics/statistics_tables.h"

#include <QThread>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fenro {

/// The day-record rows of a request. The figures of a day do not depend on another's, so `workers` threads work them
/// out, each reading the days of some cars on a connection of its own; more than 12 would take more memory than they
/// save time. Such a connection sees only what is committed. When `print_table` is given, within a transaction that
/// has emptied its print table and written nothing else, the rows are stored there car by car as they are worked out;
/// Tmp_DB_Save then only sorts them, when a day filed under an earlier car than its key's broke their order. That
/// connection must keep its pages until the commit (`PRAGMA cache_spill = OFF`): one written into the file would keep
/// the workers from reading. The speed bands are left to Tmp_DB_Save. `working` is called now and then.
class RecordRows {
public:
    RecordRows(Database& database, const StatisticsRequest& request, const Cls_Config& config,
               const std::function<void()>& working, Database* print_table = nullptr,
               int workers = std::min(QThread::idealThreadCount(), 12));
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
    /// Whether they went into the print table as they were worked out, and whether in the order of their codes.
    bool in_print_table_ = false;
    bool in_order_ = true;
};

/// Adds a row to the print table for each day of the request, in the order of the day keys, from `rows` of the same
/// request. Only a day that has both a summary and speeds, and whose car and driver are registered, gives one. The
/// speed bands heed neither the route nor the parity, and a day whose band text is NULL has no band row, which is
/// logged. The print table comes out the same whatever number of workers made `rows`. `working` is called for each
/// band day.
void Tmp_DB_Save(Database& database, const StatisticsRequest& request, const Cls_Config& config, const RecordRows& rows,
                 const std::function<void()>& working);

/// Empties the print table and fills it for the request, as one transaction, with the day rows stored as they are
/// worked out, which `rows` then holds for the totals. False when the table is left without a row.
bool rebuild_statistics_table(Database& database, const StatisticsRequest& request, const Cls_Config& config,
                              const std::function<void()>& working, std::optional<RecordRows>& rows);

} // namespace fenro
