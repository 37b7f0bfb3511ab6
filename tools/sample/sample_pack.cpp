#include "sample/sample_pack.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "sample/sample_day.h"
#include "tripdb/samples.h"

namespace fenro::sample {
namespace {

PackBlock valid_block()
{
    PackBlock block;
    block.put(any_block::check_bytes, QString(valid_mark).repeated(2));
    return block;
}

PackBlock minutes_block(const PackBlock& day, const QString& minutes)
{
    PackBlock block;
    block.put(day_block::heading, day[day_block::heading]);
    block.put(minute_block::minutes, minutes);
    return block;
}

void record_last_hour(PackDump& pack, const SecondRecord& hour)
{
    // The second of the stop lies one place after that of the clock.
    const int newest = (QTime(0, 0).secsTo(Text_To_Time(hour.Sec_EndTime)) + 1) % seconds_per_hour;
    const QString ring = hour.Sec_Sec_Data.right(2 * (newest + 1)) + hour.Sec_Sec_Data.chopped(2 * (newest + 1));
    for (const int number : {speed_block::first, speed_block::second}) {
        PackBlock& block = pack[{speed_block::page, number}] = valid_block();
        block.put(speed_block::stop_date, hour.Sec_EndDay);
        block.put(speed_block::stop_time, hour.Sec_EndTime);
        block.put(speed_block::speeds, ring.mid((number - speed_block::first) * 2 * speed_block::speeds.size));
    }
}

void add_to(PackBlock& block, BlockField total, const QString& amount)
{
    const int digits = 2 * total.size;
    block.put(total, zero_filled(block[total].toLongLong() + integer_of(amount), digits).right(digits));
}

} // namespace

DayBlocks day_blocks(const DayRecord& day)
{
    PackBlock block = valid_block();
    for (const DayField& field : day_fields())
        block.put(field.place, day.*field.text);
    return {block, minutes_block(block, day.Sec_Distance_Data), minutes_block(block, day.Sec_RPM_Data)};
}

QByteArray day_file(int car, QDate date)
{
    return day_blocks(pack_day(car, date)).file_content();
}

void record_day(PackDump& pack, const DayRecord& day)
{
    const BlockAddress address = day_block::address(Text_To_Date(day.StartDay));
    const DayBlocks blocks = day_blocks(day);
    pack[address] = blocks.day;
    pack[{minute_block::distance_page, address.block}] = blocks.distances;
    pack[{minute_block::engine_speed_page, address.block}] = blocks.engine_speeds;

    PackBlock& system = pack[system_page::address];
    system.put(system_page::last_record, day.EndDay + day.EndTime);
    add_to(system, system_page::total_distance, day.Distance);
    add_to(system, system_page::total_revolutions, day.Engin);
}

PackDump pack(int car, int days, QDate last_day)
{
    const DayRecord first = pack_day(car, last_day.addDays(1 - days));
    PackDump pack;
    PackBlock& system = pack[system_page::address] = valid_block();
    system.put(any_block::car, first.CarCode);
    system.put(any_block::driver, first.DriveCode);
    system.put(system_page::release_date, "190304");
    system.put(system_page::serial_number, first.SysSerialNumber);
    system.put(system_page::machine_number, first.SysMachineNum);
    system.put(system_page::first_insert, first.StartDay + first.StartTime);

    for (int back = days - 1; back >= 0; --back)
        record_day(pack, pack_day(car, last_day.addDays(-back)));
    record_last_hour(pack, last_hour(car, last_day));
    return pack;
}

} // namespace fenro::sample
