#pragma once

#include "cardio/card_records.h"
#include "common/config.h"
#include "platform/database.h"
#include "tripdb/records.h"

#include <span>

// Storing what a memory card holds. Storing the same again changes nothing. Every operation throws a Failure when the
// database refuses it.
namespace fenro {

/// Puts hours of one day into its per-minute strings. Only empty minutes are filled; what a pack or an earlier read
/// has stored stays. A day that a pack recorded adds what the filled minutes hold to its distance, which its car takes
/// too (`book_stored_day`).
void usb_File_Read(Database& database, const DayKey& day, std::span<const Hour_Record> hours);

/// Adds events to those of the day, but for the ones whose time a stored event of that kind has.
void DB_Save_UD_D2(Database& database, const DayKey& day, EventKind kind, std::span<const SuddenEvent> events);

/// Derives the day's summary and mark from its stored minutes and events. A day without speeds gets none. What a card
/// knows nothing of, such as shift drivers and fuel, stays.
void dd1_File_Read(Database& database, const DayKey& day, const Criteria& criteria);

void Pack_File_uSpeedRead(Database& database, const Card_Identity& identity, const RingHour& hour);

/// The date of the car's newest summary, whoever drove.
std::optional<QDate> newest_stored_day(Database& database, const QString& car);

} // namespace fenro
