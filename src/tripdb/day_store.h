#pragma once

#include "common/config.h"
#include "common/inspection.h"
#include "platform/database.h"
#include "tripdb/records.h"

#include <optional>

// Saving and loading recorded days. Every operation throws a Failure when the database refuses it.
namespace fenro {

/// Stores a decoded pack day as one transaction, and registers its car and driver when they are new.
void save_pack_day(Database& database, const DayRecord& day, const Cls_Inspection& intervals, const Criteria& criteria);

// The steps of save_pack_day. Each adds its row, or overwrites the fields that the record has a text for, so that
// what was typed in or came from elsewhere stays.

/// The summary with its over-speed minutes and mark. It also books the distance on the car (`book_stored_day`), and
/// marks the month for upload.
void DB_Save_D_D1(Database& database, const DayRecord& day, const Criteria& criteria);
void DB_Save_D_D2(Database& database, const DayRecord& day);
void DB_Save_D_D3(Database& database, const DayRecord& day);
/// The per-minute distances, into D_D7.
void DB_Save_D_D5(Database& database, const DayRecord& day);
/// The per-minute engine speeds, into D_D8.
void DB_Save_D_D6(Database& database, const DayRecord& day);

/// How a day's stored distance reaches its car's total and countdowns.
enum class Booking {
    /// By what it adds to what the day has booked before.
    Difference,
    /// Not at all: the car's total came with the day, from the same database, and counts it already.
    CountedInTheTotal,
};

/// Call it once a day's summary has been written, by whatever road. When that is a pack day's, its car's total and
/// countdowns follow its stored distance: what each day has booked is kept apart (S_D17), also once its rows are
/// deleted, so that a day counts once however often it is written. A card day, a hand day and a day of a car that is
/// not registered book nothing.
void book_stored_day(Database& database, const QString& day_key, const QString& car,
                     Booking booking = Booking::Difference);

/// What the stored pack days of a database of an earlier version have booked: each day of a registered car its stored
/// distance, and a deleted one what S_D17 kept of it.
void keep_stored_bookings(Database& database);

void DB_Save_SYSTEM(Database& database, const PackSystem& pack);
void save_second_record(Database& database, const SecondRecord& record);

/// The day as stored, but for its distances, which come in the pack's form. A table without a row for it leaves
/// those texts empty. With C_VAL set, the over-speed minutes and the mark follow the criteria in force. When the limit
/// of its car is not known this throws UnknownSpeedLimit: no day is shown or reported by a limit it does not have.
DayRecord load_day(Database& database, const DayKey& key, const Cls_Config& config);

/// `stop` is YYMMDDhhmmss.
std::optional<SecondRecord> load_second_record(Database& database, const QString& car, const QString& driver,
                                               const QString& stop);

/// The day's summary when a pack wrote it; nothing for a day of another kind, or without a summary.
std::optional<DayRecord> stored_pack_summary(Database& database, const DayKey& key);

/// The sum of the day's stored per-minute distances, in 0.1 km; nothing when it has none.
std::optional<int> summed_tenths_km(Database& database, const QString& day_key);

} // namespace fenro
