/*
 * Puts messages, questions, pickers and the printer choice on the screen with Qt's dialogs, and
 * hands files over to the desktop. Messages and yes/no questions share one message box routine;
 * the other dialogs are called directly. All of them hold the caller until they are closed, under
 * an arrow pointer and with the active window as parent. Opening a document shows no dialog here.
 */
#include "platform/desktop_dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>

namespace fenro {
namespace {

/// Shows the ordinary pointer while a dialog interrupts long work.
struct ArrowPointer {
    // Qt keeps override cursors on a stack, so a wait cursor set earlier is only covered and comes
    // back when the destructor pops this one.
    ArrowPointer() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowPointer() { QApplication::restoreOverrideCursor(); }
};

QWidget* owner()
{
    // Null when no window of the program is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

QString title_of(const Message& message)
{
    return message.title.isEmpty() ? QApplication::applicationDisplayName() : message.title;
}

QMessageBox::Icon icon_of(const Message& message)
{
    switch (message.icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int run_message_box(const Message& message, QMessageBox::StandardButtons buttons)
{
    const ArrowPointer pointer;
    QMessageBox box(icon_of(message), title_of(message), message.text, buttons, owner());
    box.setTextFormat(Qt::PlainText); // messages quote file names and typed texts
    // No is preselected wherever it is offered, so pressing Enter by reflex does not confirm.
    box.setDefaultButton(buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok);
    return box.exec();
}

/// The desktop's opener starts in the background and cannot tell that it found no program, so ask beforehand.
bool desktop_has_program_for(const QString& path)
{
    const QString xdg_mime = QStandardPaths::findExecutable("xdg-mime");
    // Without the tool there is no way to ask, so the opener gets its try.
    if (xdg_mime.isEmpty())
        return true;
    QProcess query;
    query.start(xdg_mime, {"query", "default", QMimeDatabase().mimeTypeForFile(path).name()});
    // Only a query that finishes with blank output counts as "no program". One that cannot start
    // or takes over three seconds counts as yes.
    return !query.waitForFinished(3000) || !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

void DesktopDialogs::show(const Message& message)
{
    run_message_box(message, QMessageBox::Ok);
}

bool DesktopDialogs::ask(const Message& question)
{
    return run_message_box(question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> DesktopDialogs::ask_text(const Message& prompt, const QString& proposal)
{
    const ArrowPointer pointer;
    bool confirmed = false;
    const QString text =
        QInputDialog::getText(owner(), title_of(prompt), prompt.text, QLineEdit::Normal, proposal, &confirmed);
    // The flag tells a confirmed empty text from a cancelled dialog, as the text is empty in both
    // cases.
    return confirmed ? std::optional(text) : std::nullopt;
}

QString DesktopDialogs::choose_file(const FileRequest& request)
{
    const ArrowPointer pointer;
    return QFileDialog::getOpenFileName(owner(), request.title, request.start, request.filter);
}

QString DesktopDialogs::choose_new_file(const FileRequest& request)
{
    const ArrowPointer pointer;
    return QFileDialog::getSaveFileName(owner(), request.title, request.start, request.filter);
}

QString DesktopDialogs::choose_folder(const FileRequest& request)
{
    const ArrowPointer pointer;
    return QFileDialog::getExistingDirectory(owner(), request.title, request.start);
}

bool DesktopDialogs::choose_printer(QPrinter& printer)
{
    const ArrowPointer pointer;
    return QPrintDialog(&printer, owner()).exec() == QDialog::Accepted;
}

bool DesktopDialogs::open_document(const QString& path)
{
    // Building the URL from a local path keeps characters such as # or % part of the file name.
    return desktop_has_program_for(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace fenro
