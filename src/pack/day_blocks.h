#pragma once

#include "pack/pack_block.h"
#include "tripdb/records.h"

#include <array>

namespace fenro {

/// What a pack holds of one day, in the order of the lines of a day file.
struct DayBlocks {
    PackBlock day;
    PackBlock distances;
    PackBlock engine_speeds;

    QByteArray file_content() const { return block_lines(std::array{day, distances, engine_speeds}); }
    bool operator==(const DayBlocks&) const = default;
};

enum class DayState {
    Recorded,
    /// The block has no valid mark.
    Unused,
    ImpossibleDate,
    /// A code, time or figure holds a letter.
    Garbled,
};

DayState day_state(const PackBlock& day);

DayKey key_of(const PackBlock& day);

/// False for the minutes of the same day of another month.
bool belongs_to_day(const PackBlock& minutes, const PackBlock& day);

/// Nothing unless the day is a recorded one. The texts of a minute block that is not this day's stay empty, and so
/// does the pack's serial number.
std::optional<DayRecord> decode_day(const DayBlocks& blocks);

/// A field of the day block and the text of the record that it holds.
struct DayField {
    enum Form { Digits, DigitsOrNone, Samples };

    BlockField place;
    QString DayRecord::*text;
    Form form;
};

std::span<const DayField> day_fields();

} // namespace fenro
