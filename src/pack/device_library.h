#pragma once

#include "common/program_folder.h"
#include "pack/pack_dump.h"

namespace fenro {

/// The calls of the card-type pack reader, served from a whole-pack dump: the file that `[READER] DUMP` in FENRO.INI
/// names, else Dat/Pack.Bad. The calls that write a work file give 0 when it is there.
class DeviceLibrary {
public:
    /// Throws when there is no whole dump.
    explicit DeviceLibrary(const ProgramFolder& folder);

    /// Adds the block to the block work file.
    int Pack_ReadIO_File(BlockAddress address) const;
    /// The byte's value, or -1 when the pack has no such place.
    int Pack_SearchIO_Byte(BlockAddress address, int offset) const;
    /// Writes the old format's work file: the first 16383 bytes of the pack, as one line.
    int Old_Pack_ReadIO_File() const;

private:
    ProgramFolder folder_;
    PackDump pack_;
};

} // namespace fenro
