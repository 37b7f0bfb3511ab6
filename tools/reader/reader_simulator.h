#pragma once

#include "common/program_folder.h"
#include "pack/pack_dump.h"

#include <QByteArrayList>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace fenro {

/// How the simulated reader behaves. A fault sets in with the first read of the block `faulty_block`.
struct ReaderBehaviour {
    enum class Fault {
        None,
        /// That one reply lacks the last character of its payload.
        CutReply,
        /// In that one reply, a character of the payload is not hexadecimal.
        GarbledReply,
        /// Nothing is answered any more.
        FallSilent,
        /// The device disappears in the middle of the reply.
        Unplug,
    };

    /// 0 sends as fast as the pseudo-terminal takes it.
    int baud = 0;
    /// Each reply comes in two halves, this far apart.
    std::chrono::milliseconds split_pause{0};
    /// Sent ahead of every reply.
    QByteArray noise;
    bool pack_inserted = true;
    /// Later writes are ignored; negative for no limit.
    int writes_taken = -1;
    Fault fault = Fault::None;
    BlockAddress faulty_block;
};

/// A serial pack reader on a pseudo-terminal, with a pack in it. It answers from a thread of its own.
class ReaderSimulator {
public:
    explicit ReaderSimulator(PackDump pack, ReaderBehaviour behaviour = {});
    ~ReaderSimulator();

    /// What to name as `[READER] COM1` in FENRO.INI.
    const QString& device() const { return device_; }

    void behave(const ReaderBehaviour& behaviour);
    void insert(const PackDump& pack);
    PackDump pack() const;
    /// The commands since the last call.
    QByteArrayList take_commands();
    /// In both directions.
    qint64 bytes_on_line() const { return bytes_on_line_; }

private:
    using Clock = std::chrono::steady_clock;

    void serve(std::stop_token stop);
    void obey(const QByteArray& command, std::stop_token stop);
    std::optional<QByteArray> payload_for(const QByteArray& command);
    QByteArray read(BlockAddress address, BlockField field);
    void send(QByteArrayView bytes, int baud, std::stop_token stop);
    void pass_line_time(qsizetype bytes, int baud);

    mutable std::mutex mutex_;
    PackDump pack_;
    ReaderBehaviour behaviour_;
    bool struck_ = false;
    QByteArrayList commands_;

    std::atomic<qint64> bytes_on_line_ = 0;
    Clock::time_point line_free_at_;
    int master_ = -1;
    /// Kept open, so that the terminal lives on while the program closes and opens its port.
    int slave_ = -1;
    QString device_;
    std::jthread thread_;
};

/// Names the device as COM1 in FENRO.INI, and missing ones as the others, so that no real port is probed.
void name_only_port(const ProgramFolder& folder, const QString& device);

} // namespace fenro
