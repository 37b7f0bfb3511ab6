#pragma once

#include "common/config.h"
#include "common/errors.h"
#include "common/inspection.h"
#include "common/program_folder.h"
#include "common/report_selection.h"
#include "platform/database.h"
#include "platform/dialogs.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace fenro {

class ChildWindows;

/// The panels of the main window's status bar.
enum class StatusPanel { Activity, Firm, WrittenDriverCode, ReaderKind };

/// One run of the program: everything that is program-wide. `main`, or a test, makes one and hands it down.
class Program {
public:
    /// Loads the settings, the criteria in force and the default intervals from `database`.
    Program(ProgramFolder folder, std::unique_ptr<Database> database, Dialogs& dialogs);
    ~Program();

    Cls_Config Obj_Config;
    Cls_Inspection Obj_Inspection;
    Cls_Report Obj_Report;
    /// The report type that the navigation, or an option of the analysis or statistics window, chose last.
    int Report_Kind = 0;
    /// The operation graph window was opened from the daily drive list.
    bool Daily_Drive_Flag = false;

    const ProgramFolder& folder() const { return folder_; }
    Database& database() { return *database_; }
    Dialogs& dialogs() { return dialogs_; }
    ChildWindows& windows() { return *windows_; }
    Criteria criteria() const { return Obj_Config.criteria(); }

    /// The folder of the raw day archive: the one that was set, else pack/ in the program folder.
    QString pack_folder() const;
    /// The file-transfer password in the clear; empty when there is none or its key is lost.
    QString transfer_password() const;

    /// The one object of a type that a folder further down defines, such as Cls_DB. It is made at its first use,
    /// from this program when it has such a constructor, and lives as long as the program.
    template <class Service>
    Service& service();

    /// Runs `work`. When it fails, that is reported under `location`, the user is shown `message` (by default a
    /// general one, with the reason), and the result is false.
    bool attempt(int location, const std::function<void()>& work, const QString& message = {},
                 std::source_location caller = std::source_location::current());
    /// The same for a failure of one kind, which the user is told of by `message`; any other goes on to the caller.
    template <class Failure>
    bool attempt_only(int location, const std::function<void()>& work, const QString& message,
                      std::source_location caller = std::source_location::current());

    void set_status(StatusPanel panel, const QString& text);
    QString status(StatusPanel panel) const;
    /// Says what the program is doing; the empty text shows its name again.
    void Status_Text(const QString& text) { set_status(StatusPanel::Activity, text); }
    /// Set by the main window.
    std::function<void()> status_changed;

private:
    ProgramFolder folder_;
    std::unique_ptr<Database> database_;
    Dialogs& dialogs_;
    std::array<QString, 4> status_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
    std::unique_ptr<ChildWindows> windows_;
};

template <class Service>
Service& Program::service()
{
    for (const auto& [type, object] : services_)
        if (type == typeid(Service))
            return *static_cast<Service*>(object.get());

    std::shared_ptr<Service> object;
    if constexpr (std::is_constructible_v<Service, Program&>)
        object = std::make_shared<Service>(*this);
    else
        object = std::make_shared<Service>();
    services_.emplace_back(typeid(Service), object);
    return *object;
}

template <class Failure>
bool Program::attempt_only(int location, const std::function<void()>& work, const QString& message,
                           std::source_location caller)
{
    if (trap_only<Failure>(location, work, caller))
        return true;
    dialogs_.alarm(message);
    return false;
}

} // namespace fenro
