#pragma once

#include "pack/cls_io.h"

// Finding the reader, and fetching blocks and bytes over the link that is in use. Nothing here shows a message.
namespace fenro {

/// Probes COM1..COM6 and leaves the port that answers open. These are the devices that `[READER] COM1` to `COM6` in
/// FENRO.INI name, and then the machine's own ports.
bool Reader_Connect(Program& app);

/// Whether the serial reader reports an inserted pack.
bool SIO_PackCheck(Program& app);

/// Probes the serial reader again and asks for the pack: Done, ReaderGone or NoPack.
PackResult find_pack(Program& app);

/// Adds the block, and then the two minute blocks of the same number, to the block work file. All three are asked for,
/// whatever becomes of the first.
PackResult Read_Day_Blocks(Program& app, BlockAddress address);

/// Adds the block to the block work file; over the serial reader its two minute blocks follow.
PackResult New_Pack_Read(Program& app, BlockAddress address);

/// One byte: two hexadecimal characters from the serial reader, a decimal number from the device library, and the
/// empty text when it cannot be read.
QString New_Pack_SearchIO_Byte(Program& app, BlockAddress address, int offset);
/// The same from the serial reader only.
QString New_Pack_SearchIO_Byte1(Program& app, BlockAddress address, int offset);

/// Has the device library write the old format's work file, whatever the link.
bool Old_Pack_Read(Program& app);

/// Saves the whole pack in the serial reader as a dump. A dump that cannot be completed leaves no file.
bool SIO_All_File_Save(Program& app, const QString& path);

} // namespace fenro
