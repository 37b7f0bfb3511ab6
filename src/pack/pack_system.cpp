#include "pack/pack_system.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "pack/pack_link.h"
#include "pack/work_files.h"
#include "platform/files.h"
#include "tripdb/cls_db.h"
#include "tripdb/day_store.h"

namespace fenro {
namespace {

PackResult pack_state(const PackBlock& page)
{
    if (page[any_block::check1] == initial_mark)
        return PackResult::InitialState;
    if (!page.has_valid_mark())
        return PackResult::WrongSecondByte;
    return page[any_block::check0] == valid_mark ? PackResult::NormalPack : PackResult::WrongFirstByte;
}

/// Gives a pack that has been recorded on, but has lost a check byte, its marks back.
void restore_marks(SerialReader& reader, PackBlock& page)
{
    const PackResult state = pack_state(page);
    const bool lost = state == PackResult::WrongFirstByte || state == PackResult::WrongSecondByte;
    const QString marks = QString(valid_mark).repeated(2);
    if (lost && stamp_day(page[system_page::last_record]).isValid() &&
        reader.write(system_page::address, any_block::check_bytes, marks))
        page.put(any_block::check_bytes, marks);
}

bool is_damaged(const QString& stamp)
{
    return !stamp_day(stamp).isValid() && !is_blank_stamp(stamp);
}

/// Decodes the system work file.
PackResult Pack_SysFile_Read(Program& app)
{
    std::optional<PackBlock> page =
        PackBlock::from_hex(read_file(system_work_file(app.folder())).trimmed(), system_page::used);
    if (!page)
        return PackResult::FileError;

    restore_marks(Obj_IO(app).reader, *page);
    PackSystem& pack = Obj_DB(app).pack;
    if (!page->has_valid_mark()) {
        pack.SysCheckPack1 = (*page)[any_block::check1];
        return pack_state(*page);
    }
    if (is_damaged((*page)[system_page::first_insert]))
        page->put(system_page::first_insert, first_recorded_stamp(app));

    const PackSystem decoded = decode_system_page(*page);
    DB_Save_SYSTEM(app.database(), decoded);
    pack = decoded;
    return PackResult::Done;
}

QString read_bytewise(Program& app, BlockAddress address, BlockField field)
{
    QString hex;
    for (int offset = field.offset; offset < field.offset + field.size; ++offset) {
        const QString byte = New_Pack_SearchIO_Byte1(app, address, offset);
        if (byte.isEmpty())
            throw Failure("the pack reader does not answer");
        hex += byte;
    }
    return hex;
}

} // namespace

PackSystem decode_system_page(const PackBlock& page)
{
    return {.SysCarCode = page[any_block::car],
            .SysDriveCode = page[any_block::driver],
            .SysSerialNumber = page[system_page::serial_number],
            .SysMachineNum = page[system_page::machine_number],
            .SysPackInsert = page[system_page::first_insert],
            .SysPackLastWrite = page[system_page::last_record],
            .SysDBWriteDate = page[system_page::database_read],
            .SysTotalDistance = page[system_page::total_distance],
            .SysTotalEngin = page[system_page::total_revolutions],
            .SysCheckPack1 = page[any_block::check1]};
}

QDate stamp_day(const QString& stamp)
{
    return is_digits(stamp) ? Text_To_Date(stamp.left(6)) : QDate();
}

bool is_blank_stamp(const QString& stamp)
{
    return stamp.count('0') == stamp.size();
}

QString stamp_text(const QString& stamp)
{
    return is_digits(stamp) ? Stamp_To_Dash(stamp.left(6)) + ' ' + Time_To_HM(stamp.right(4)) : QString();
}

PackResult Pack_Checks(Program& app)
{
    if (const PackResult found = find_pack(app); found != PackResult::Done)
        return found;
    const std::optional<PackBlock> page = Obj_IO(app).reader.read(system_page::address, any_block::check_bytes);
    return page ? pack_state(*page) : PackResult::CheckFailed;
}

PackResult Pack_SysReads(Program& app)
{
    Obj_DB(app).pack = {};
    if (const PackResult found = find_pack(app); found != PackResult::Done)
        return found;
    const std::optional<PackBlock> page = Obj_IO(app).reader.read(system_page::address, system_page::used);
    if (!page)
        return PackResult::ReadFailed;

    const QString path = system_work_file(app.folder());
    if (!trap(1131, [&] { write_file(path, (*page)[system_page::used].toLatin1() + "\r\n"); }))
        return PackResult::FileError;
    PackResult result = PackResult::ReadFailed;
    trap(1131, [&] { result = Pack_SysFile_Read(app); });
    return result;
}

QString first_recorded_stamp(Program& app)
{
    constexpr int leap_year = 2000;
    QString first;
    for (QDate date(leap_year, 1, 1); date.year() == leap_year; date = date.addDays(1)) {
        const BlockAddress address = day_block::address(date);
        if (read_bytewise(app, address, any_block::check1) != valid_mark)
            continue;
        const QString stamp =
            read_bytewise(app, address, day_block::start_date) + read_bytewise(app, address, day_block::start_time);
        if (stamp_day(stamp).isValid() && (first.isEmpty() || stamp < first))
            first = stamp;
    }
    return first;
}

bool write_read_stamp(Program& app, const QString& stamp)
{
    SerialReader& reader = Obj_IO(app).reader;
    PackSystem& pack = Obj_DB(app).pack;
    const std::optional<PackBlock> page = reader.read(system_page::address, system_page::serial_number);
    if (!page || (*page)[system_page::serial_number] != pack.SysSerialNumber)
        return false;
    // With the year last, a stamp that is only half written is never later than the whole one.
    if (!reader.write(system_page::address, system_page::database_read, stamp, SerialReader::ByteOrder::LastToFirst))
        return false;
    pack.SysDBWriteDate = stamp;
    DB_Save_SYSTEM(app.database(), pack);
    return true;
}

std::vector<QStringList> driver_choices(Database& database)
{
    return database.rows("SELECT D_F1, D_F2, D_F3, D_F4 FROM S_D2 ORDER BY D_F1");
}

bool is_driver_code(const QString& code)
{
    return code.size() == 2 * any_block::driver.size && is_digits(code);
}

PackResult Pack_Writes(Program& app, PackItem item, const QString& value)
{
    if (item != PackItem::DriverCode || !is_driver_code(value))
        return PackResult::PackError;
    if (!Reader_Connect(app))
        return PackResult::ReaderGone;
    return Obj_IO(app).reader.write(system_page::address, any_block::driver, value) ? PackResult::Done
                                                                                    : PackResult::PackError;
}

} // namespace fenro
