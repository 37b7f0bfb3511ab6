/*
 * Forks a child that limits itself, runs the work and sends its result or error back through a
 * pipe. The parent reads until the pipe closes or the time is up, then kills and reaps the child
 * on every way out. The last byte of the answer tells a result from an exception and from a child
 * that died halfway.
 */
#include "platform/isolation.h"

#include "platform/failure.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace fenro {
namespace {

// The last byte of a child's answer; an answer without it was cut short.
constexpr char returned = '\1';
constexpr char threw = '\2';
constexpr char found_disk_full = '\3';

// The first field of statm is the size in pages: 50000 pages of 4096 bytes are 204800000 bytes.
// Gives 0 when it cannot be read.
qint64 address_space_in_use()
{
    QFile sizes("/proc/self/statm");
    return sizes.open(QIODevice::ReadOnly) ? sizes.readAll().split(' ').front().toLongLong() * ::getpagesize() : 0;
}

// Sets the soft and the hard limit, so that a library cannot raise its own again.
void limit(int resource, rlim_t most)
{
    const rlimit both{most, most};
    ::setrlimit(resource, &both);
}

void confine(const IsolationLimits& limits)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    limit(RLIMIT_CORE, 0);
    // The fork inherits the parent's address space, so the allowance for the work has to come on
    // top of it.
    limit(RLIMIT_AS, address_space_in_use() + limits.memory);
    limit(RLIMIT_FSIZE, limits.file_size);
    // A library's `exit` must not run the handlers that belong to the parent.
    std::atexit([] { ::_exit(1); });
    // Its complaints about a damaged file can be endless.
    const int nowhere = ::open("/dev/null", O_WRONLY);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
}

// Leaves by `_exit`, so that the child never returns into the parent's code. An exception not
// derived from `std::exception` ends the child through `noexcept`, without a mark.
[[noreturn]] void answer(const std::function<QByteArray()>& work, int descriptor) noexcept
{
    QByteArray bytes;
    try {
        bytes = work() + returned;
    } catch (const DiskFull& failure) {
        bytes = QByteArray(failure.what()) + found_disk_full;
    } catch (const std::exception& failure) {
        bytes = QByteArray(failure.what()) + threw;
    }
    QFile pipe;
    const bool written =
        pipe.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered) && pipe.write(bytes) == bytes.size();
    ::_exit(written ? 0 : 1);
}

// Reads while the child still writes, since a full pipe would block it. The poll of 30 ms keeps
// `waiting` and the deadline served during silence.
QByteArray await_answer(int descriptor, const QDeadlineTimer& deadline, const std::function<void()>& waiting)
{
    QByteArray bytes;
    while (!deadline.hasExpired()) {
        if (pollfd ready{descriptor, POLLIN, 0}; ::poll(&ready, 1, 30) > 0) {
            char block[1 << 16];
            const ssize_t size = ::read(descriptor, block, sizeof block);
            if (size == 0)
                return bytes;
            bytes.append(block, std::max<ssize_t>(size, 0));
        }
        if (waiting)
            waiting();
    }
    throw Failure("the file is damaged: reading it does not end");
}

} // namespace

QByteArray run_isolated(const std::function<QByteArray()>& work, const IsolationLimits& limits,
                        const std::function<void()>& waiting)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw Failure(qt_error_string());
    const auto close_pipe = qScopeGuard([&] { ::close(pipe[0]); });

    // The parent must close its own copy of the write end, or the pipe would never report its end.
    const pid_t child = ::fork();
    if (child == 0) {
        confine(limits);
        answer(work, pipe[1]);
    }
    ::close(pipe[1]);
    if (child < 0)
        throw Failure(qt_error_string());
    const auto end_child = qScopeGuard([&] {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    });

    QByteArray bytes = await_answer(pipe[0], QDeadlineTimer(limits.time), waiting);
    // Only the last byte counts: a result that itself ends in '\2' arrives as '\2' '\1' and is
    // still a result.
    if (bytes.endsWith(found_disk_full))
        throw DiskFull(QString::fromUtf8(bytes.chopped(1)));
    if (bytes.endsWith(threw))
        throw Failure(QString::fromUtf8(bytes.chopped(1)));
    if (!bytes.endsWith(returned))
        throw Failure("the file is damaged: reading it broke down");
    bytes.chop(1);
    return bytes;
}

} // namespace fenro
