#pragma once

#include "platform/dialogs.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <vector>

namespace fenro {

/// Dialogs answered in advance. A question that has no answer waiting fails the test.
class ScriptedDialogs final : public Dialogs {
public:
    std::deque<bool> confirmations;
    std::deque<std::optional<QString>> typed_texts;
    /// For the file and folder pickers.
    std::deque<QString> chosen_paths;
    bool cancels_printing = false;
    bool opens_documents = true;

    /// Every message and question so far.
    std::vector<Message> messages;
    /// The PDF files that the printouts went to.
    QStringList printouts;
    QStringList opened_documents;

    /// The texts of the messages since the last call.
    QStringList take_messages();

    void show(const Message& message) override;
    bool ask(const Message& question) override;
    std::optional<QString> ask_text(const Message& prompt, const QString& proposal) override;
    QString choose_file(const FileRequest& request) override;
    QString choose_new_file(const FileRequest& request) override;
    QString choose_folder(const FileRequest& request) override;
    bool choose_printer(QPrinter& printer) override;
    bool open_document(const QString& path) override;

private:
    QTemporaryDir printout_folder_;
};

} // namespace fenro
