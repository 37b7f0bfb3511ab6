/*
 * Serves the calls of a pack reader from a dump that is loaded once, on construction, and kept in
 * memory. Reads go to the work files as hex text, two digits a byte, or come back as a single
 * value.
 */
#include "pack/device_library.h"

#include "pack/work_files.h"
#include "platform/files.h"

#include <QDir>

namespace fenro {
namespace {

constexpr int old_pack_bytes = 0x3FFF;

QString dump_path(const ProgramFolder& folder)
{
    const QString named = folder.configured("READER", "DUMP");
    // A relative name is taken from the program folder, while an absolute one is used as it is.
    return QDir(folder.root()).filePath(named.isEmpty() ? "Dat/Pack.Bad" : named);
}

} // namespace

DeviceLibrary::DeviceLibrary(const ProgramFolder& folder) : folder_(folder), pack_(PackDump::load(dump_path(folder))) {}

int DeviceLibrary::Pack_ReadIO_File(BlockAddress address) const
{
    return PackDump::contains(address) && Append_Line(pack_[address].hex(), block_work_file(folder_)) ? 0 : 1;
}

int DeviceLibrary::Pack_SearchIO_Byte(BlockAddress address, int offset) const
{
    const BlockField byte{offset, 1};
    return PackDump::contains(address, byte) ? pack_[address][byte].toInt(nullptr, 16) : -1;
}

int DeviceLibrary::Old_Pack_ReadIO_File() const
{
    QByteArray hex;
    // Joins the blocks of page 0 until there are at least 32766 digits; the surplus of the last
    // block is cut off below.
    for (int block = 0; hex.size() < 2 * old_pack_bytes; ++block)
        hex += pack_[{0, block}].hex();
    // Append_Line adds to a file, so an earlier read must go first for the file to hold one line.
    remove_file(old_pack_work_file(folder_));
    return Append_Line(hex.left(2 * old_pack_bytes), old_pack_work_file(folder_)) ? 0 : 1;
}

} // namespace fenro
