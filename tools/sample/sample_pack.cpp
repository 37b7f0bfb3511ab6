#include "sample/sample_pack.h"

#include "sample/sample_day.h"

namespace fenro::sample {
namespace {

PackBlock valid_block()
{
    PackBlock block;
    block.put(any_block::check0, valid_mark);
    block.put(any_block::check1, valid_mark);
    return block;
}

PackBlock minutes_block(const PackBlock& day, const QString& minutes)
{
    PackBlock block;
    block.put(minute_block::heading, day[minute_block::heading]);
    block.put(minute_block::minutes, minutes);
    return block;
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

} // namespace fenro::sample
