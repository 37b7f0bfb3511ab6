/*
 * Runs a piece of work in a forked child and can cut it off at a chosen change to the program
 * folder. The child counts the changes through DiskWatch and leaves the count and its messages in
 * a file, which the parent reads once the child has ended.
 */
#include "faults/interruption.h"

#include "common/child_windows.h"
#include "platform/files.h"
#include "shell/start_up.h"

#include <QDataStream>
#include <QMdiArea>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace fenro {

RunOutcome Run::of(const ProgramFolder& folder, const std::function<void(Run&)>& work, Interruption interruption)
{
    Run run(folder, interruption);
    const pid_t child = ::fork();
    if (child == 0)
        run.perform(work);

    // waitpid gives the bare signal number for a killed child and 0 for a clean exit, which a run
    // on a full disk must reach too.
    const bool is_killed = interruption.point > 0 && interruption.fault == Fault::Kill;
    if (int status = 0; child < 0 || ::waitpid(child, &status, 0) != child || status != (is_killed ? SIGKILL : 0))
        throw std::runtime_error("the run ended with status " + std::to_string(status));

    RunOutcome outcome;
    QDataStream(read_file(run.outside("outcome"))) >> outcome.points >> outcome.messages;
    return outcome;
}

Program& Run::start()
{
    // Made once, so the count goes on over a restart, and the closing of the old program below is
    // watched too.
    if (!watch_)
        watch_.emplace(folder.root(), [this] { return reach_point(); });
    app_.reset();
    app_ = Main_Start(folder, dialogs);
    if (!app_)
        throw std::runtime_error("the program does not start: " + dialogs.take_messages().join('\n').toStdString());
    // As in a large database, unfinished work reaches the file.
    app_->database().execute_script("PRAGMA cache_size = 5");
    app_->windows().area()->show();
    return *app_;
}

void Run::perform(const std::function<void(Run&)>& work) noexcept
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    work(*this);
    // Saved before the program ends, so changes made while closing are not in the count.
    save_outcome();
    app_.reset();
    ::_exit(0);
}

bool Run::reach_point()
{
    if (++points_ != interruption_.point)
        return false;
    if (interruption_.fault == Fault::Kill) {
        save_outcome();
        std::raise(SIGKILL);
    }
    return true;
}

void Run::save_outcome()
{
    if (at_end)
        at_end();
    QByteArray bytes;
    QDataStream(&bytes, QIODevice::WriteOnly) << points_ << dialogs.take_messages();
    write_file(outside("outcome"), bytes);
}

} // namespace fenro
