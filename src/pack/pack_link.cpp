/*
 * Connects the serial reader and fetches blocks and single bytes from a pack.
 * `Serial_Reader_Found` decides the link: the serial reader when it is set, the device library
 * otherwise. Blocks for the day reads are appended to one work file, so a caller that wants only
 * its own blocks there must remove the file first. A full dump is collected in memory instead.
 */
#include "pack/pack_link.h"

#include "pack/device_library.h"
#include "pack/pack_dump.h"
#include "pack/work_files.h"

namespace fenro {
namespace {

constexpr int port_count = 6;

QStringList reader_devices(const ProgramFolder& folder)
{
    // Configured names come first and win when the list is cut to six: with two of them, at most
    // four of the machine's own ports are tried.
    QStringList devices;
    for (int port = 1; port <= port_count; ++port)
        devices << folder.configured("READER", "COM" + QString::number(port));
    devices << serial_devices();
    devices.removeAll(QString());
    devices.removeDuplicates();
    return devices.mid(0, port_count);
}

PackResult append_block(Program& app, BlockAddress address)
{
    const std::optional<PackBlock> block = Obj_IO(app).reader.read(address);
    if (!block)
        return PackResult::ReadFailed;
    return Append_Line(block->hex(), block_work_file(app.folder())) ? PackResult::Done : PackResult::FileError;
}

PackBlock read_with_retry(SerialReader& reader, BlockAddress address)
{
    for (int attempt = 0; attempt < 2; ++attempt)
        if (const std::optional<PackBlock> block = reader.read(address))
            return *block;
    throw Failure(QString("block %1 of page %2 did not arrive").arg(address.block).arg(address.page));
}

} // namespace

bool Reader_Connect(Program& app)
{
    return Obj_IO(app).reader.connect(reader_devices(app.folder()));
}

bool SIO_PackCheck(Program& app)
{
    return Obj_IO(app).Serial_Reader_Found && Obj_IO(app).reader.has_pack();
}

PackResult find_pack(Program& app)
{
    // Without the flag nothing is probed. With it, the reader must answer again before the pack is
    // asked for, so a reader unplugged since then gives ReaderGone and not NoPack.
    if (!Obj_IO(app).Serial_Reader_Found || !Reader_Connect(app))
        return PackResult::ReaderGone;
    return SIO_PackCheck(app) ? PackResult::Done : PackResult::NoPack;
}

PackResult Read_Day_Blocks(Program& app, BlockAddress address)
{
    PackResult result = PackResult::Done;
    // Day 5 of March asks for block 5 of pages 3, 13 and 15, in that order. The last failure is
    // the one returned, and a block that failed leaves no line, so the file's first line is the
    // requested block for certain only after Done.
    for (const int page : {address.page, minute_block::distance_page, minute_block::engine_speed_page})
        if (const PackResult appended = append_block(app, {page, address.block}); appended != PackResult::Done)
            result = appended;
    return result;
}

PackResult New_Pack_Read(Program& app, BlockAddress address)
{
    if (Obj_IO(app).Serial_Reader_Found)
        return Reader_Connect(app) ? Read_Day_Blocks(app, address) : PackResult::ReaderGone;

    bool read = false;
    trap(1137, [&] { read = DeviceLibrary(app.folder()).Pack_ReadIO_File(address) == 0; });
    return read ? PackResult::Done : PackResult::ReadFailed;
}

QString New_Pack_SearchIO_Byte(Program& app, BlockAddress address, int offset)
{
    // The two links write a byte differently: the value 170 is "AA" from here and "170" from the
    // library below.
    if (Obj_IO(app).Serial_Reader_Found)
        return New_Pack_SearchIO_Byte1(app, address, offset);

    QString value;
    trap(1138, [&] { value = QString::number(DeviceLibrary(app.folder()).Pack_SearchIO_Byte(address, offset)); });
    return value;
}

QString New_Pack_SearchIO_Byte1(Program& app, BlockAddress address, int offset)
{
    const BlockField byte{offset, 1};
    if (!Obj_IO(app).Serial_Reader_Found || !PackDump::contains(address, byte))
        return {};
    const std::optional<PackBlock> block = Obj_IO(app).reader.read(address, byte);
    return block ? (*block)[byte] : QString();
}

bool Old_Pack_Read(Program& app)
{
    bool read = false;
    trap(1139, [&] { read = DeviceLibrary(app.folder()).Old_Pack_ReadIO_File() == 0; });
    return read;
}

bool SIO_All_File_Save(Program& app, const QString& path)
{
    return trap(unnumbered_location, [&] {
        // Nothing is written until all 512 blocks have arrived; a block that fails twice throws
        // past the save.
        PackDump dump;
        for (int page = 0; page < pages_per_pack; ++page)
            for (int block = 0; block < blocks_per_page; ++block)
                dump[{page, block}] = read_with_retry(Obj_IO(app).reader, {page, block});
        dump.save(path);
    });
}

} // namespace fenro
