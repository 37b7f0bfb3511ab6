/*
 * Plays a pack reader on the master end of a pseudo-terminal, so that a program can open the slave
 * end like a serial port. The thread gathers bytes in serve() until a command is complete; obey()
 * logs it, works out the payload under the mutex and sends the framed reply after releasing it.
 * The mutex guards the pack, the behaviour, the command log and struck_. Once the thread runs,
 * master_ and line_free_at_ belong to it alone until the destructor has joined it.
 */
#include "reader/reader_simulator.h"

#include "platform/failure.h"

#include <QRegularExpression>
#include <QSettings>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

namespace fenro {
namespace {

using Fault = ReaderBehaviour::Fault;

/// With its start bit and its stop bit.
constexpr int bits_per_byte = 10;
/// What a USB adapter hands over at a time.
constexpr qsizetype packet_bytes = 64;

// Waits at most 10 ms, which bounds how long the loops around it go without looking at the stop
// token.
bool is_ready(int descriptor, short event)
{
    pollfd wanted{descriptor, event, 0};
    return ::poll(&wanted, 1, 10) > 0;
}

} // namespace

ReaderSimulator::ReaderSimulator(PackDump pack, ReaderBehaviour behaviour)
    : pack_(std::move(pack)), behaviour_(std::move(behaviour))
{
    termios raw{};
    ::cfmakeraw(&raw);
    if (::openpty(&master_, &slave_, nullptr, &raw, nullptr) != 0)
        throw Failure("pseudo-terminal: " + qt_error_string());
    ::fcntl(master_, F_SETFL, O_NONBLOCK);
    device_ = ::ptsname(master_);
    thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
}

ReaderSimulator::~ReaderSimulator()
{
    // Assigning an empty jthread requests the stop and joins, so nothing uses the descriptors when
    // they are closed. master_ is already -1 after an unplug.
    thread_ = {};
    if (master_ >= 0)
        ::close(master_);
    ::close(slave_);
}

void ReaderSimulator::behave(const ReaderBehaviour& behaviour)
{
    const std::scoped_lock lock(mutex_);
    behaviour_ = behaviour;
    struck_ = false;
}

void ReaderSimulator::insert(const PackDump& pack)
{
    const std::scoped_lock lock(mutex_);
    pack_ = pack;
}

PackDump ReaderSimulator::pack() const
{
    const std::scoped_lock lock(mutex_);
    return pack_;
}

QByteArrayList ReaderSimulator::take_commands()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(commands_, {});
}

void ReaderSimulator::serve(std::stop_token stop)
{
    const QByteArray ending = "ENDOF";
    QByteArray command;
    while (!stop.stop_requested() && master_ >= 0)
        if (char byte = 0; is_ready(master_, POLLIN) && ::read(master_, &byte, 1) == 1)
            if (command.append(byte).endsWith(ending))
                obey(std::exchange(command, {}), stop);
}

void ReaderSimulator::obey(const QByteArray& command, std::stop_token stop)
{
    std::unique_lock lock(mutex_);
    commands_ << command;
    // payload_for() may set struck_, so it has to run before the fault is chosen: FallSilent and
    // Unplug then hit the very reply that read the faulty block.
    const std::optional<QByteArray> payload = payload_for(command);
    const ReaderBehaviour now = behaviour_;
    const Fault fault = struck_ ? now.fault : Fault::None;
    lock.unlock();

    line_free_at_ = Clock::now();
    pass_line_time(command.size(), now.baud);
    // No payload means no answer at all, while an empty payload still sends STARTENDOF.
    if (!payload || fault == Fault::FallSilent)
        return;

    const QByteArray reply = now.noise + "START" + *payload + "ENDOF";
    send(reply.first(reply.size() / 2), now.baud, stop);
    // With master_ at -1, the loop in serve() ends and the thread finishes.
    if (fault == Fault::Unplug) {
        ::close(std::exchange(master_, -1));
        return;
    }
    std::this_thread::sleep_until(line_free_at_ += now.split_pause);
    send(reply.sliced(reply.size() / 2), now.baud, stop);
}

std::optional<QByteArray> ReaderSimulator::payload_for(const QByteArray& command)
{
    if (command == "NAMESENDOF")
        return "SIO";
    if (command == "CHECKENDOF")
        return behaviour_.pack_inserted ? "YES" : "NO";
    if (!behaviour_.pack_inserted)
        return "";

    static const QRegularExpression form("^(START[0-9A-F]{12}|WRITE[0-9A-F]{10})ENDOF$");
    if (!form.match(command).hasMatch())
        return std::nullopt;
    const auto number = [&](int from, int width) { return command.mid(from, width).toInt(nullptr, 16); };
    // WRITE0102001FA0ENDOF, for example, holds address 01 and 02, position 001F and value A0; a
    // START command has a length of four digits in place of the value.
    const BlockAddress address{number(5, 2), number(7, 2)};
    if (command.startsWith("START"))
        return read(address, {number(9, 4), number(13, 4)});

    if (const BlockField byte{number(9, 4), 1}; PackDump::contains(address, byte) && behaviour_.writes_taken != 0) {
        pack_[address].put(byte, command.mid(13, 2));
        // A negative count only moves further from 0, so it never runs out.
        --behaviour_.writes_taken;
    }
    return std::nullopt;
}

QByteArray ReaderSimulator::read(BlockAddress address, BlockField field)
{
    QByteArray payload = PackDump::contains(address, field) ? pack_[address][field].toLatin1() : QByteArray();
    // struck_ is set only by a read of the faulty block, and exchange() returns its old value, so
    // CutReply and GarbledReply spoil one reply and later ones are whole.
    if (address != behaviour_.faulty_block || std::exchange(struck_, true))
        return payload;
    if (behaviour_.fault == Fault::CutReply)
        payload.chop(1);
    if (behaviour_.fault == Fault::GarbledReply)
        payload.replace(payload.size() / 2, 1, "\xFE");
    return payload;
}

void ReaderSimulator::send(QByteArrayView bytes, int baud, std::stop_token stop)
{
    while (!bytes.isEmpty() && !stop.stop_requested()) {
        QByteArrayView packet = bytes.first(std::min(packet_bytes, bytes.size()));
        bytes = bytes.sliced(packet.size());
        pass_line_time(packet.size(), baud);
        while (!packet.isEmpty() && !stop.stop_requested())
            if (is_ready(master_, POLLOUT))
                packet = packet.sliced(std::max<ssize_t>(0, ::write(master_, packet.data(), packet.size())));
    }
}

void ReaderSimulator::pass_line_time(qsizetype bytes, int baud)
{
    bytes_on_line_ += bytes;
    // The deadline moves on from the previous one rather than from now, so late wake-ups do not
    // add up. At 9600 baud, 64 bytes take 640 bits, or about 66.7 ms.
    if (baud > 0)
        std::this_thread::sleep_until(line_free_at_ +=
                                      std::chrono::nanoseconds(bytes * bits_per_byte * 1'000'000'000 / baud));
}

void name_only_port(const ProgramFolder& folder, const QString& device)
{
    QSettings file(folder.configuration_file(), QSettings::IniFormat);
    for (int port = 1; port <= 6; ++port) {
        const QString name = "COM" + QString::number(port);
        file.setValue("READER/" + name, port == 1 ? device : folder.path("no-" + name));
    }
}

} // namespace fenro
