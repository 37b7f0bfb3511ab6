#include "pack/serial_reader.h"

#include "common/errors.h"
#include "pack/reader_protocol.h"

#include <QDeadlineTimer>

namespace fenro {
namespace {

using namespace std::chrono_literals;

constexpr auto probe_deadline = 1000ms;
constexpr auto reply_deadline = 1500ms;
/// What the reader needs to store a byte.
constexpr auto write_pause = 100ms;
constexpr auto waiting_slice = 20ms;

bool has_probe_reply(const QByteArray& received)
{
    return received.contains(probe_reply);
}

bool has_frame(const QByteArray& received)
{
    return frame_payload(received).has_value();
}

bool never(const QByteArray&)
{
    return false;
}

} // namespace

bool SerialReader::connect(const QStringList& devices)
{
    denied_devices_.clear();
    for (const QString& device : devices)
        if (open(device) && has_probe_reply(exchange(probe_command, probe_deadline, has_probe_reply))) {
            device_ = device;
            return true;
        }
    line_.reset();
    device_.clear();
    return false;
}

bool SerialReader::has_pack()
{
    return Receive_Frame(presence_command) == presence_payload;
}

std::optional<PackBlock> SerialReader::read(BlockAddress address, BlockField field)
{
    return PackBlock::from_hex(Receive_Frame(read_command(address, field)), field);
}

bool SerialReader::write(BlockAddress address, BlockField field, const QString& hex, ByteOrder order)
{
    for (int step = 0; step < field.size; ++step) {
        const int byte = order == ByteOrder::FirstToLast ? step : field.size - 1 - step;
        exchange(write_command(address, field.offset + byte, hex.mid(2 * byte, 2)), write_pause, never);
    }
    const std::optional<PackBlock> written = read(address, field);
    return written && (*written)[field] == hex;
}

bool SerialReader::open(const QString& device)
{
    try {
        line_.emplace(device, reader_baud);
    } catch (const PortDenied&) {
        denied_devices_ << device;
    } catch (const Failure&) {
        // Most of the ports that are probed do not exist.
    }
    return line_.has_value();
}

QByteArray SerialReader::exchange(const QByteArray& command, std::chrono::milliseconds deadline, Completion is_complete)
{
    QByteArray received;
    const auto send_and_collect = [&] {
        line_->discard_input();
        line_->write(command);
        for (const QDeadlineTimer timer(deadline); !is_complete(received) && !timer.hasExpired();) {
            if (while_waiting)
                while_waiting();
            received += line_->read(waiting_slice);
        }
    };
    if (line_ && !trap(unnumbered_location, send_and_collect))
        line_.reset();
    return received;
}

QByteArray SerialReader::Receive_Frame(const QByteArray& command)
{
    const std::optional<QByteArray> payload = frame_payload(exchange(command, reply_deadline, has_frame));
    if (!payload && !device_.isEmpty())
        open(device_); // anew, which empties its buffers
    return payload.value_or(QByteArray());
}

} // namespace fenro
