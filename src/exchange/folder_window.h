#pragma once

#include "common/child_window.h"
#include "platform/text.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/progress.h"

namespace fenro {

/// What the transmission and the reception window share: a button that works through the files of an exchange folder.
class FolderWindow : public ChildWindow {
public:
    /// Tries every file once and deletes those that are done. The others stay, and are named to the user.
    void Cmd_Save_Click();

protected:
    struct Design {
        const char* name;
        TextId title;
        Icon picture;
        TextId action;
        const char* folder;
    };

    FolderWindow(Program& app, const Design& design);

private:
    /// False when the file is to stay.
    virtual bool process(const QString& path) = 0;
    virtual QString complaint(const QString& folder, const QString& names) const = 0;

    void Command1_Click();
    /// Gives the names of those that stay.
    QStringList process_all(const QStringList& paths);

    /// Its name in the program folder.
    QString folder_;
    ProgressBar* progress_ = new ProgressBar("ProgressBar1");
};

} // namespace fenro
