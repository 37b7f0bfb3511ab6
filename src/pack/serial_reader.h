#pragma once

#include "pack/pack_block.h"
#include "platform/serial_line.h"

#include <functional>

namespace fenro {

/// The pack reader at the end of a serial line, asked one command at a time. A line that fails is logged and
/// closed, and counts as a reader that does not answer.
class SerialReader {
public:
    enum class ByteOrder { FirstToLast, LastToFirst };

    /// Probes the devices in their order and keeps the first that answers.
    bool connect(const QStringList& devices);
    /// The devices that the last probe was not permitted to open.
    const QStringList& denied_devices() const { return denied_devices_; }

    bool has_pack();
    /// A block of zeros with that field as the pack holds it; nothing unless the whole field arrived.
    std::optional<PackBlock> read(BlockAddress address, BlockField field = any_block::whole);
    /// The reader does not confirm a write, so the field is read back; true when the pack then holds `hex`.
    bool write(BlockAddress address, BlockField field, const QString& hex, ByteOrder order = ByteOrder::FirstToLast);

    /// Called many times a second while the reader is waited for.
    std::function<void()> while_waiting;

private:
    using Completion = bool (*)(const QByteArray& received);

    bool open(const QString& device);
    /// Sends the command and collects what arrives, until it is complete or the time is up.
    QByteArray exchange(const QByteArray& command, std::chrono::milliseconds deadline, Completion is_complete);
    /// The payload of the reply to `command`; empty when no whole frame arrives in time.
    QByteArray Receive_Frame(const QByteArray& command);

    std::optional<SerialLine> line_;
    QString device_;
    QStringList denied_devices_;
};

} // namespace fenro
