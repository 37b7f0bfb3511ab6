#pragma once

#include "pack/pack_block.h"
#include "platform/database.h"
#include "tripdb/records.h"

#include <functional>

namespace fenro {

/// The ring of 3600 speeds in time order, so that it ends with the second of a stop at `stop_time` (hhmmss).
QString unwind_ring(const QString& ring, const QString& stop_time);

/// Puts the hour before a pack's last stop together from its two speed blocks. One object serves one read.
class LastHour {
public:
    enum class Result { Taken = 0, Refused = 1, Failed = 2 };
    /// The car, driver and date to file a stop under, given its date, which is invalid when the block has none.
    /// Nothing when they are not known.
    using Filing = std::function<std::optional<DayKey>(QDate stop_date)>;

    LastHour(Database& database, Filing filing) : database_(database), filing_(std::move(filing)) {}

    /// Takes the speed block number `CDay` from the first line of the file; the second block stores the record.
    Result Pack_File_SpeedRead(const QString& m_filename, int CDay);

private:
    Result take(const PackBlock& block, int number);
    Result store(const PackBlock& second_block);

    Database& database_;
    Filing filing_;
    /// Empty until the first block has been taken.
    QString first_half_;
};

} // namespace fenro
