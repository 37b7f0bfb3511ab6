/*
 * Reads the days of a pack into the database, either those since the last read or a chosen range,
 * and then the hour before the last stop. `read_pack` checks the pack and decodes its system page
 * before it builds a `PackRead`, which works on its own copy of that page. Each block passes
 * through the work file, and each outcome through `note`, which decides whether the read goes on.
 * After new days, a stamp on the pack records how far the read was complete, and the next one
 * starts from there.
 */
#include "pack/pack_reads.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "pack/day_file.h"
#include "pack/last_hour.h"
#include "pack/pack_link.h"
#include "pack/pack_system.h"
#include "pack/work_files.h"
#include "platform/files.h"
#include "texts/pack.h"
#include "texts/standard.h"
#include "tripdb/cls_db.h"

#include <map>

namespace fenro {
namespace {

using enum PackResult;

bool is_damage(PackResult result)
{
    return result == BadPack || result == DateError;
}

bool has_codes(const DayKey& key)
{
    return is_digits(key.car) && is_digits(key.driver);
}

/// One read of the pack whose system page has just been decoded.
class PackRead {
public:
    explicit PackRead(Program& app) : app_(app), pack_(Obj_DB(app).pack), work_file_(block_work_file(app.folder())) {}

    void read_new_days()
    {
        if (is_blank_stamp(pack_.SysPackLastWrite))
            return;
        const QDate last = stamp_day(pack_.SysPackLastWrite);
        if (!last.isValid())
            return note(DateError);
        // The stamps are compared as text, which works because YYMMDDhhmm sorts by time. An
        // unusable database stamp becomes the empty text, which sorts before every other, so the
        // whole pack counts as new.
        const QString read_up_to = stamp_day(pack_.SysDBWriteDate).isValid() ? pack_.SysDBWriteDate : QString();
        if (read_up_to >= pack_.SysPackLastWrite)
            return;

        // The day of the stamp is read again, since it may have gone on.
        read_days(read_up_to.isEmpty() ? first_day() : stamp_day(read_up_to), last);
        if (!complete_up_to_.isValid() || result_ == ReaderGone || result_ == NoPack)
            return;
        // With a last record at 2403081730, a complete read writes that very stamp, so that later
        // minutes of the day still count as new. If the 7th stayed in doubt, the stamp is
        // 2403062359 and the next read begins with the 6th.
        const QString stamp = complete_up_to_ == last ? pack_.SysPackLastWrite : ymd6(complete_up_to_) + "2359";
        if (stamp > read_up_to && !write_read_stamp(app_, stamp))
            note(cause_of(StampNotWritten));
    }

    void read_days(QDate first, QDate last)
    {
        if (!first.isValid() || !last.isValid() || first > last)
            return note(DateError);
        for (QDate date = first; date <= last && can_go_on(); date = date.addDays(1)) {
            note(read_day(date));
            // A damaged day that was kept counts as complete. Once a day is in doubt, the mark
            // stays where it is, even if the days after it are read well.
            if (can_go_on() && !day_in_doubt_)
                complete_up_to_ = date;
            Obj_IO(app_).report_progress(first.daysTo(date) + 1, first.daysTo(last) + 1);
        }
    }

    void read_last_hour()
    {
        LastHour hour(app_.database(), [this](QDate stop_date) { return filing_of_stop(stop_date); });
        for (const int block : {speed_block::first, speed_block::second}) {
            // A failed fetch is never mere damage, so it ends the read here, and the second block
            // is not asked for. A refused block is not noted at all: the days already read keep
            // their result.
            if (!can_go_on())
                return;
            if (const PackResult fetched = fetch({speed_block::page, block}); fetched != Done)
                note(fetched);
            else if (hour.Pack_File_SpeedRead(work_file_, block) == LastHour::Result::Failed)
                note(ReadFailed);
        }
    }

    PackResult result() const { return result_; }

private:
    bool can_go_on() const { return result_ == Done || is_damage(result_); }

    /// The first damage stands until something ends the read.
    void note(PackResult result)
    {
        // BadPack followed by DateError stays BadPack; a NoPack after that replaces it, and
        // nothing replaces NoPack.
        if (result != Done && can_go_on() && (result_ == Done || !is_damage(result)))
            result_ = result;
    }

    PackResult cause_of(PackResult failure)
    {
        // A failed read or write does not say why, so the reader is asked whether it or the pack
        // has gone.
        const PackResult found = find_pack(app_);
        return found == Done ? failure : found;
    }

    QDate first_day()
    {
        // An insert date after the last record cannot be right; the first day is then taken from
        // the recorded blocks.
        const QDate inserted = stamp_day(pack_.SysPackInsert);
        const bool credible = inserted.isValid() && inserted <= stamp_day(pack_.SysPackLastWrite);
        return credible ? inserted : stamp_day(first_recorded_stamp(app_));
    }

    PackResult fetch(BlockAddress address)
    {
        // `Read_Day_Blocks` appends, so without this the lines of the block before would stand
        // first and be taken for this one.
        if (!trap(unnumbered_location, [&] { remove_file(work_file_); }))
            return FileError;
        const PackResult result = Read_Day_Blocks(app_, address);
        return result == ReadFailed ? cause_of(result) : result;
    }

    PackResult read_day(QDate date)
    {
        // A read over several years meets a block once a year.
        const BlockAddress address = day_block::address(date);
        // March 5 of 2024 and of 2025 share one block. If it holds 2025, the pass for 2024 finds
        // that out, and the one for 2025 fetches it again and stores it. A block with an
        // unreadable date is dealt with on its first visit only, since an invalid date equals no
        // day.
        if (const auto seen = days_held_.find(address); seen != days_held_.end() && seen->second != date)
            return Done;
        if (const PackResult fetched = fetch(address); fetched != Done)
            return fetched;

        const DayBlocks blocks = read_day_file(work_file_).value();
        const PackBlock& block = blocks.day;
        const QDate held = days_held_[address] = Text_To_Date(block[day_block::start_date]);
        // An empty block or one of another year is no damage. A start date that cannot be read
        // goes on to `day_state`.
        if (is_blank_stamp(block[day_block::start_date]) || (held.isValid() && held != date))
            return Done;
        switch (day_state(block)) {
        case DayState::Unused:
            return Done;
        case DayState::ImpossibleDate:
            return pass_over(date, blocks, DateError);
        case DayState::Garbled:
            return pass_over(date, blocks, BadPack);
        case DayState::Recorded:
            break;
        }
        const QString serial = is_digits(pack_.SysSerialNumber) ? pack_.SysSerialNumber : QString();
        if (Pack_File_Read(app_, work_file_, serial) != DayFileResult::Saved)
            return ReadFailed;
        last_saved_ = key_of(block);
        return Done;
    }

    /// The line has no checksum, so a damaged day is given up only when a second read has found it the same.
    PackResult pass_over(QDate date, const DayBlocks& blocks, PackResult damage)
    {
        // A day that is not yet given up holds back the stamp of the pack, so the next read of new
        // days fetches it again.
        const auto keep = [&] { day_in_doubt_ |= !keep_damaged_day(app_, pack_.SysSerialNumber, date, blocks); };
        return trap(unnumbered_location, keep) ? damage : FileError;
    }

    /// The codes in a speed block are not reliable, and those of the system page may already be the next driver's.
    /// So the day of the stop is asked first.
    std::optional<DayKey> filing_of_stop(QDate stop_date)
    {
        const QDate date = stop_date.isValid() ? stop_date : stamp_day(pack_.SysPackLastWrite);
        if (!date.isValid())
            return std::nullopt;
        const DayKey system_codes{pack_.SysCarCode, pack_.SysDriveCode, {}};
        // The first key with digits in both codes wins. The record is filed under the date of the
        // stop, even when the codes come from a day that began the evening before.
        for (const DayKey& key : {day_reaching(date), last_saved_, system_codes})
            if (has_codes(key))
                return DayKey{key.car, key.driver, ymd6(date)};
        return std::nullopt;
    }

    /// The recorded day that began on that date, or else on the one before and went on past midnight.
    DayKey day_reaching(QDate date)
    {
        for (const QDate start : {date, date.addDays(-1)}) {
            const auto block = Obj_IO(app_).reader.read(day_block::address(start), day_block::heading);
            // The throw reaches `Pack_File_SpeedRead`, which answers Failed, so a silent reader
            // does not pass for a day without codes.
            if (!block)
                throw Failure("the pack reader does not answer");
            // For a stop on 240306, the block that began on 240305 counts only if its end date is
            // 240306 or later. The start date must match too, or last year's day in the same block
            // would lend its codes.
            if (block->has_valid_mark() && key_of(*block).date == ymd6(start) &&
                (*block)[day_block::end_date] >= ymd6(date))
                return key_of(*block);
        }
        return {};
    }

    Program& app_;
    const PackSystem pack_;
    const QString work_file_;
    PackResult result_ = Done;
    /// Up to this day, another read would bring nothing more.
    QDate complete_up_to_;
    bool day_in_doubt_ = false;
    DayKey last_saved_;
    std::map<BlockAddress, QDate> days_held_;
};

PackResult read_pack(Program& app, const std::function<void(PackRead&)>& read_days)
{
    // A pack in its initial state ends here too, and its state is the result that the user sees.
    if (const PackResult state = Pack_Checks(app); state != NormalPack)
        return state;
    if (const PackResult system = Pack_SysReads(app); system != Done)
        return system;

    PackRead read(app);
    const bool ended = trap(unnumbered_location, [&] {
        read_days(read);
        read.read_last_hour();
    });
    // An exception outweighs whatever was noted before it.
    return ended ? read.result() : ReadFailed;
}

} // namespace

PackResult Pack_Reads(Program& app)
{
    return read_pack(app, &PackRead::read_new_days);
}

std::optional<TextId> range_objection(const QString& first, const QString& last, const PackSystem& pack)
{
    // The digits are checked first, since the comparisons below are made on text and need yymmdd
    // on both sides. With an insert stamp of 2403051200 and a last record at 2403081730, 240305 to
    // 240308 is accepted, while 240304 is too early and 240309 too late.
    if (!is_digits(pack.SysPackInsert) || !is_digits(pack.SysPackLastWrite))
        return Text::AbnormalPack;
    if (first.isEmpty() || last.isEmpty())
        return Text::EnterReadRange;
    if (first < pack.SysPackInsert.left(6))
        return Text::ReadStartTooEarly;
    if (last > pack.SysPackLastWrite.left(6))
        return Text::ReadEndTooLate;
    if (first > last)
        return Text::StartAfterEnd;
    return std::nullopt;
}

PackResult Pack_Select_Reads(Program& app)
{
    const Cls_IO& io = Obj_IO(app);
    // This calls `read_days` directly, so a chosen range leaves the database stamp on the pack
    // alone, and the next read of new days still starts where it would have.
    return read_pack(
        app, [&](PackRead& read) { read.read_days(Text_To_Date(io.m_Sel_SDate), Text_To_Date(io.m_Sel_EDate)); });
}

} // namespace fenro
