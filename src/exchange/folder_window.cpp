/*
 * Works through an exchange folder at one press of a button. The click handler lists the waiting
 * files and passes them on one by one to the subclass's process, whose answer decides whether a
 * file is deleted or kept. The names of those kept come back to the handler, which puts them into
 * the subclass's complaint, or reports success when there are none.
 */
#include "exchange/folder_window.h"

#include "exchange/folders.h"
#include "platform/files.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/exchange.h"
#include "texts/standard.h"

namespace fenro {
namespace {

/// As many as a message box has room for.
QString listed(const QStringList& names)
{
    constexpr int most = 15;
    // The number is the total, not the remainder: of 20 names the first 15 are shown, followed by
    // "... (20)".
    const QString rest = names.size() > most ? QString("\n... (%1)").arg(names.size()) : QString();
    return names.mid(0, most).join('\n') + rest;
}

} // namespace

FolderWindow::FolderWindow(Program& app, const Design& design)
    : ChildWindow(app, design.name, design.title), folder_(design.folder)
{
    auto* run = new PictureButton("Cmd_Save", design.picture, design.action);
    auto* exit = exit_button("Command1", &FolderWindow::Command1_Click);
    setLayout(column({heading("Label1", design.title), progress_, stretch, row({stretch, run, exit})}));
    prefer_size(380, 0);
    order_tabs(this);
    on_click(run, &FolderWindow::Cmd_Save_Click);
}

void FolderWindow::Cmd_Save_Click()
{
    const QStringList paths = waiting_files(app_.folder(), folder_);
    progress_->reset();
    if (paths.isEmpty())
        app_.dialogs().say(Text::NoSuchFile);
    else if (const QStringList left = process_all(paths); left.isEmpty())
        app_.dialogs().say(Text::OperationSuccess);
    else
        app_.dialogs().warn(complaint(app_.folder().path(folder_), listed(left)));
}

void FolderWindow::Command1_Click()
{
    close();
}

QStringList FolderWindow::process_all(const QStringList& paths)
{
    // An exception from process ends the loop at once: files already done are gone by then, and
    // those not reached stay for another press.
    Busy busy;
    progress_->setMaximum(paths.size());
    progress_->setValue(0);
    QStringList left;
    for (const QString& path : paths) {
        if (process(path))
            remove_file(path);
        else
            left << File_Name_Only(path);
        progress_->setValue(progress_->value() + 1);
        busy.pump();
    }
    return left;
}

} // namespace fenro
