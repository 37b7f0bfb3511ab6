#pragma once

#include "common/program_folder.h"

// The files that hold what was read last, as hexadecimal text.
namespace fenro {

/// A block a line. Whoever starts a read deletes it first.
inline QString block_work_file(const ProgramFolder& folder)
{
    return folder.path("Dat/Read.Vkq");
}

inline QString system_work_file(const ProgramFolder& folder)
{
    return folder.path("Dat/SysRead.Vkq");
}

inline QString old_pack_work_file(const ProgramFolder& folder)
{
    return folder.path("Dat/OLDRead.Vkq");
}

/// Adds the text and CR LF to the file, which is created when missing; false when that fails.
bool Append_Line(const QByteArray& line, const QString& path);

} // namespace fenro
