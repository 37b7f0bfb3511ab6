/*
 * Implements the dialog interface with real desktop windows; it keeps no state of its own, so one
 * object can serve many callers, but its calls belong on the GUI thread, as Qt's widgets do.
 */
#pragma once

#include "platform/dialogs.h"

namespace fenro {

/// The real dialogs, modal to the active window.
class DesktopDialogs final : public Dialogs {
public:
    void show(const Message& message) override;
    bool ask(const Message& question) override;
    std::optional<QString> ask_text(const Message& prompt, const QString& proposal) override;
    QString choose_file(const FileRequest& request) override;
    QString choose_new_file(const FileRequest& request) override;
    QString choose_folder(const FileRequest& request) override;
    bool choose_printer(QPrinter& printer) override;
    bool open_document(const QString& path) override;
};

} // namespace fenro
