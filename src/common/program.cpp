/*
 * Holds the program-wide state, takes it down in a fixed order, and gives the windows a guarded
 * call that both logs a failure and shows it.
 */
#include "common/program.h"

#include "common/child_windows.h"
#include "platform/secrets.h"
#include "texts/platform.h"

#include <QDir>

namespace fenro {

Program::Program(ProgramFolder folder, std::unique_ptr<Database> database, Dialogs& dialogs)
    : folder_(std::move(folder)), database_(std::move(database)), dialogs_(dialogs),
      windows_(std::make_unique<ChildWindows>(*this))
{
    // The loads go through the member, because the parameter `database` was moved from and is null
    // by now.
    Obj_Config.load_settings(*database_);
    Obj_Config.load_criteria(*database_);
    Obj_Inspection.load(*database_);
}

Program::~Program()
{
    // Windows use the services, and a service may use those made before it.
    windows_.reset();
    // Destroying the vector itself would promise no order, so the newest service is removed first
    // by hand.
    while (!services_.empty())
        services_.pop_back();
}

QString Program::pack_folder() const
{
    const QString chosen = Obj_Config.U_PackDir.trimmed().replace('\\', '/');
    // An absolute path stays as it is; a relative one such as "data\raw" becomes data/raw below
    // the program folder.
    return QDir::cleanPath(QDir(folder_.root()).filePath(chosen.isEmpty() ? "pack" : chosen));
}

QString Program::transfer_password() const
{
    return open_secret(Obj_Config.S_Password, folder_.key_file()).value_or(QString());
}

bool Program::attempt(int location, const std::function<void()>& work, const QString& message,
                      std::source_location caller)
{
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        Error_Location(location, failure.what(), caller);
        dialogs_.alarm(message.isEmpty() ? Text::NotCompleted.str() + '\n' + failure.what() : message);
        return false;
    }
}

void Program::set_status(StatusPanel panel, const QString& text)
{
    // The text is stored before the callback runs, which gets no argument and can only read it
    // back through status().
    status_[static_cast<int>(panel)] = text;
    if (status_changed)
        status_changed();
}

QString Program::status(StatusPanel panel) const
{
    return status_[static_cast<int>(panel)];
}

} // namespace fenro
