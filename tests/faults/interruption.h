#pragma once

#include "common/program.h"
#include "faults/disk_faults.h"
#include "support/scripted_dialogs.h"

#include <QDir>

#include <optional>

namespace fenro {

enum class Fault { Kill, FullDisk };

struct Interruption {
    Fault fault = Fault::Kill;
    /// Counted from 1; 0 for never.
    int point = 0;
};

struct RunOutcome {
    /// How many points were reached.
    int points = 0;
    QStringList messages;
};

/// One use of the program, in a process of its own.
class Run {
public:
    /// Does `work` in a copy of this process. Throws when that crashes, or ends in another way than was asked for.
    static RunOutcome of(const ProgramFolder& folder, const std::function<void(Run&)>& work, Interruption = {});

    /// Starts the program, after ending it if it runs. The points count from the first start.
    Program& start();

    /// A place beside the program folder, which no fault touches.
    QString outside(const QString& name) const { return QDir::cleanPath(folder.path("../" + name)); }

    const ProgramFolder folder;
    ScriptedDialogs dialogs;
    /// Called before the process ends, also when it is killed, to save the state of a simulated device.
    std::function<void()> at_end;

private:
    Run(const ProgramFolder& folder, Interruption interruption) : folder(folder), interruption_(interruption) {}

    [[noreturn]] void perform(const std::function<void(Run&)>& work) noexcept;
    bool reach_point();
    void save_outcome();

    Interruption interruption_;
    int points_ = 0;
    std::optional<DiskWatch> watch_;
    std::unique_ptr<Program> app_;
};

} // namespace fenro
