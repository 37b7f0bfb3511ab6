#pragma once

#include "cardio/card_records.h"

#include <QStringList>

// A memory card, or any other folder that holds its files. They are only ever read.
namespace fenro {

/// What tells one card from another, and what the same card held earlier from what it holds now.
struct CardOutline {
    Card_Identity identity;
    std::optional<CardPeriod> recorded;

    bool operator==(const CardOutline&) const = default;
};

struct Card {
    CardOutline outline;
    std::vector<Hour_Record> hours;
    std::vector<CardEvent> events;
    std::optional<RingHour> last_hour;
    /// Records had to be passed over, or the file is cut short.
    bool damaged = false;
};

bool is_card_folder(const QString& folder);

/// The first of `folders` that is a card's; empty when none is.
QString find_card_folder(const QStringList& folders);

// Both throw a Failure when a file that they need is missing, cannot be read or makes no sense.
CardOutline read_card_outline(const QString& folder);
Card read_card(const QString& folder);

} // namespace fenro
