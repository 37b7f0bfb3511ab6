/*
 * Judges the blocks of a day and turns a recorded day into a DayRecord. The table of fields drives
 * both the check and the decoding: an entry ties a place in the day block to a text of the record
 * and says what may stand there. decode_day goes on only when day_state finds the day recorded,
 * then copies the fields and adds the texts of the two minute blocks if they belong to the same
 * day.
 */
#include "pack/day_blocks.h"

#include "common/digit_texts.h"
#include "common/numbers.h"

#include <algorithm>

namespace fenro {
namespace {

using R = DayRecord;
using enum DayField::Form;

// Digits must be decimal digits, DigitsOrNone may also be unwritten memory, and Samples are copied
// without a check. An entry added here is checked and decoded with no further code.
constexpr DayField fields[] = {
    {any_block::car, &R::CarCode, Digits},
    {any_block::driver, &R::DriveCode, Digits},
    {day_block::start_date, &R::StartDay, Digits},
    {day_block::start_time, &R::StartTime, Digits},
    {day_block::end_date, &R::EndDay, Digits},
    {day_block::end_time, &R::EndTime, Digits},
    {day_block::distance, &R::Distance, Digits},
    {day_block::engine_running_time, &R::engine_running_time, DigitsOrNone},
    {day_block::revolutions, &R::Engin, Digits},
    {day_block::start_second, &R::StartSec, DigitsOrNone},
    {day_block::end_second, &R::EndSec, DigitsOrNone},
    {day_block::accelerations, &R::Acceleration, Digits},
    {day_block::brakings, &R::Brack, Digits},
    {day_block::long_over_speeds, &R::LKEngin, Digits},
    {day_block::under_drives, &R::UnderDrive, DigitsOrNone},
    {day_block::over_revvings, &R::over_revving_count, DigitsOrNone},
    {day_block::machine_number, &R::SysMachineNum, DigitsOrNone},
    {day_block::speeds, &R::Sec_Data, Samples},
    {day_block::braking_records, &R::braking_records, Samples},
    {day_block::braking_traces, &R::Brack_Buffer_Data, Samples},
    {day_block::braking_times, &R::Brack_Time_Data, Samples},
    {day_block::long_over_speed_slots, &R::long_over_speed_slots, Samples},
    {day_block::under_drive_data, &R::under_drive_data, Samples},
    {day_block::speed_bands, &R::speed_bands, Samples},
};

/// Memory that the recorder has not written reads as FF.
bool is_absent(const PackBlock& day, const DayField& field)
{
    // A byte is two hex digits, so a field of 2 bytes is absent only as FFFF. FF12 has two F out
    // of four, counts as present and is then found garbled.
    return field.form == DigitsOrNone && day[field.place].count('F') == 2 * field.place.size;
}

bool is_garbled(const PackBlock& day, const DayField& field)
{
    return field.form != Samples && !is_absent(day, field) && !is_digits(day[field.place]);
}

QString minutes_of(const PackBlock& minutes, const PackBlock& day)
{
    return belongs_to_day(minutes, day) ? minutes[minute_block::minutes] : QString();
}

} // namespace

DayState day_state(const PackBlock& day)
{
    // The mark is tested first, so that a block never used is not reported as one with a bad date
    // or bad figures.
    if (!day.has_valid_mark())
        return DayState::Unused;
    // An impossible date wins over garbled fields when a block has both.
    if (!Text_To_Date(day[day_block::start_date]).isValid() || !Text_To_Date(day[day_block::end_date]).isValid())
        return DayState::ImpossibleDate;
    if (std::ranges::any_of(fields, [&](const DayField& field) { return is_garbled(day, field); }))
        return DayState::Garbled;
    return DayState::Recorded;
}

DayKey key_of(const PackBlock& day)
{
    return {day[any_block::car], day[any_block::driver], day[day_block::start_date]};
}

bool belongs_to_day(const PackBlock& minutes, const PackBlock& day)
{
    // The place of the day block's start date is used for both blocks, which works because a
    // minute block carries its date at the same place.
    return minutes[day_block::start_date] == day[day_block::start_date];
}

std::optional<DayRecord> decode_day(const DayBlocks& blocks)
{
    if (day_state(blocks.day) != DayState::Recorded)
        return std::nullopt;

    DayRecord record;
    // An absent field is skipped, so its text stays as in a new record and the run of F never
    // reaches the database.
    for (const DayField& field : fields)
        if (!is_absent(blocks.day, field))
            record.*field.text = blocks.day[field.place];
    record.Sec_Distance_Data = minutes_of(blocks.distances, blocks.day);
    record.Sec_RPM_Data = minutes_of(blocks.engine_speeds, blocks.day);
    return record;
}

std::span<const DayField> day_fields()
{
    return fields;
}

} // namespace fenro
