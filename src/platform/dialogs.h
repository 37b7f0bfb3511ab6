#pragma once

#include <QString>

#include <optional>

class QPrinter;

namespace fenro {

enum class MessageIcon { None, Information, Warning, Critical, Question };

struct Message {
    QString text;
    MessageIcon icon = MessageIcon::None;
    /// Empty for the program's name.
    QString title;
};

struct FileRequest {
    QString title;
    /// The folder, or the file, that the dialog starts on.
    QString start;
    /// As in "Vkq Files (*.Vkq);;All files (*)".
    QString filter;
};

/// Everything that stops the program to tell or ask the user something, and the hand-over of a file to another
/// program. Windows reach it through this interface only, so that tests can answer in advance.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    void say(const QString& text, const QString& title = {}) { show({text, MessageIcon::None, title}); }
    void inform(const QString& text, const QString& title = {}) { show({text, MessageIcon::Information, title}); }
    void warn(const QString& text, const QString& title = {}) { show({text, MessageIcon::Warning, title}); }
    void alarm(const QString& text, const QString& title = {}) { show({text, MessageIcon::Critical, title}); }
    bool confirm(const QString& question, const QString& title = {})
    {
        return ask({question, MessageIcon::Question, title});
    }

    virtual void show(const Message& message) = 0;
    /// True for Yes.
    virtual bool ask(const Message& question) = 0;
    virtual std::optional<QString> ask_text(const Message& prompt, const QString& proposal = {}) = 0;

    /// The three pickers give the empty text when the user cancels.
    virtual QString choose_file(const FileRequest& request) = 0;
    virtual QString choose_new_file(const FileRequest& request) = 0;
    virtual QString choose_folder(const FileRequest& request) = 0;

    /// Lets the user point `printer` at one of the system's printers or at a PDF file; false when cancelled.
    virtual bool choose_printer(QPrinter& printer) = 0;

    /// Hands a file to the program that the desktop has for it; false when there is none.
    virtual bool open_document(const QString& path) = 0;
};

} // namespace fenro
