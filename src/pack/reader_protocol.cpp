#include "pack/reader_protocol.h"

namespace fenro {
namespace {

constexpr QByteArrayView frame_start = "START";
constexpr QByteArrayView frame_end = "ENDOF";

QByteArray hex(int number, int width)
{
    return QByteArray::number(number, 16).toUpper().rightJustified(width, '0');
}

QByteArray place(BlockAddress address, int offset)
{
    return hex(address.page, 2) + hex(address.block, 2) + hex(offset, 4);
}

} // namespace

QByteArray read_command(BlockAddress address, BlockField field)
{
    return "START" + place(address, field.offset) + hex(field.size, 4) + "ENDOF";
}

QByteArray write_command(BlockAddress address, int offset, const QString& byte)
{
    return "WRITE" + place(address, offset) + byte.toLatin1() + "ENDOF";
}

std::optional<QByteArray> frame_payload(const QByteArray& received)
{
    const qsizetype start = received.indexOf(frame_start);
    if (start < 0)
        return std::nullopt;
    const qsizetype payload = start + frame_start.size();
    const qsizetype end = received.indexOf(frame_end, payload);
    if (end < 0)
        return std::nullopt;
    return received.mid(payload, end - payload);
}

} // namespace fenro
