#pragma once

#include "cardio/card_folder.h"
#include "common/config.h"
#include "common/inspection.h"
#include "platform/database.h"

#include <functional>
#include <optional>

namespace fenro {

/// Which of a card's days are taken. Its events and its last hour are taken whatever their dates.
struct CardSelection {
    /// The days whose hours are stored.
    CardPeriod stored;
    /// Of those, the days whose summary is rebuilt.
    CardPeriod summarised;
};

/// The days from `first` to `last` are summarised. Those up to `last_recorded` are stored: from `first` on when a read
/// `reads_on`, else all. Nothing when that leaves no day; throws a Failure when a date that it needs is missing.
std::optional<CardSelection> select_card_days(std::optional<QDate> first, std::optional<QDate> last, bool reads_on,
                                              std::optional<QDate> last_recorded);

/// The hours, the events with the summaries, and the last hour each end a step; the first is the reading of the card.
inline constexpr int card_import_steps = 4;

/// Stores the card as one transaction, and registers its car and driver when they are new. `step_done` is given the
/// number of each step that ends. Throws a Failure when the database refuses anything.
void import_card(Database& database, const Card& card, const CardSelection& selection, const Cls_Inspection& intervals,
                 const Criteria& criteria, const std::function<void(int)>& step_done);

} // namespace fenro
