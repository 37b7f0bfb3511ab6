/*
 * Joins the two speed blocks of a pack into one record of 3600 speeds and stores it in the
 * database. The first block only leaves its half in `first_half_`; the second brings the date and
 * time of the stop, which give the record its key and the ring its cutting point. So one object
 * must take the blocks in that order.
 */
#include "pack/last_hour.h"

#include "common/digit_texts.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "platform/files.h"
#include "tripdb/day_store.h"
#include "tripdb/samples.h"

namespace fenro {

QString unwind_ring(const QString& ring, const QString& stop_time)
{
    // Second s of the hour lies in slot s + 1, two characters a slot. A stop at 101530 gives 931
    // and 932, so the ring is cut at character 1864; one at 105959 gives 3600 and 1, and the
    // result ends with slot 0.
    const int newest = integer_of(stop_time.mid(2, 2)) * 60 + integer_of(stop_time.mid(4, 2)) + 1;
    const int oldest = (newest + 1) % seconds_per_hour;
    return ring.mid(2 * oldest) + ring.left(2 * oldest);
}

LastHour::Result LastHour::Pack_File_SpeedRead(const QString& m_filename, int CDay)
{
    if (CDay == speed_block::first)
        first_half_.clear();
    Result result = Result::Failed;
    trap(1135, [&] {
        const std::optional<PackBlock> block = PackBlock::from_hex(read_file(m_filename).left(2 * bytes_per_block));
        result = block ? take(*block, CDay) : Result::Refused;
    });
    return result;
}

LastHour::Result LastHour::take(const PackBlock& block, int number)
{
    // A stop time shows that the block was written, whatever its mark.
    if (block[speed_block::stop_time] == "000000" && !block.has_valid_mark())
        return Result::Refused;
    if (number == speed_block::second)
        return store(block);
    first_half_ = block[speed_block::speeds];
    return Result::Taken;
}

LastHour::Result LastHour::store(const PackBlock& second_block)
{
    const QString time = second_block[speed_block::stop_time];
    const auto key = is_digits(time) ? filing_(Text_To_Date(second_block[speed_block::stop_date])) : std::nullopt;
    if (!key)
        return Result::Refused;
    // Half a record is better than none, but not than the one that is stored.
    if (first_half_.isEmpty() && load_second_record(database_, key->car, key->driver, key->date + time))
        return Result::Refused;

    // A missing first half becomes 3600 zeros, which keeps the second half in its own slots.
    const QString ring =
        first_half_.leftJustified(2 * speed_block::speeds.size, '0') + second_block[speed_block::speeds];
    save_second_record(database_, {key->car, key->driver, key->date, time, unwind_ring(ring, time)});
    first_half_.clear();
    return Result::Taken;
}

} // namespace fenro
