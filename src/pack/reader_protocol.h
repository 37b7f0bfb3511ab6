#pragma once

#include "pack/pack_layout.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The texts that travel between the program and the serial pack reader.
namespace fenro {

inline constexpr int reader_baud = 115200;

inline constexpr const char* probe_command = "NAMESENDOF";
inline constexpr const char* probe_reply = "STARTSIOENDOF";
inline constexpr const char* presence_command = "CHECKENDOF";
inline constexpr const char* presence_payload = "YES";

QByteArray read_command(BlockAddress address, BlockField field);
/// `byte` is two hexadecimal characters.
QByteArray write_command(BlockAddress address, int offset, const QString& byte);

/// What stands between "START" and "ENDOF" in the first whole frame; nothing while there is none.
std::optional<QByteArray> frame_payload(const QByteArray& received);

} // namespace fenro
