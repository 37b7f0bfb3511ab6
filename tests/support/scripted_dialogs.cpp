/*
 * Answers dialogs from the queues and flags that a test sets beforehand, and records what was
 * shown, printed or opened. Yes-or-no questions and text prompts are recorded through show() like
 * messages; the file and folder pickers share one queue and record no message.
 */
#include "support/scripted_dialogs.h"

#include "support/testing.h"

#include <QPrinter>

namespace fenro {
namespace {

template <class Answer>
Answer next_answer(std::deque<Answer>& answers, const QString& question)
{
    if (answers.empty()) {
        // An empty queue fails the test without stopping it: the caller goes on with false, no
        // text or an empty path.
        ADD_FAILURE() << "Unexpected dialog: " << question;
        return {};
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

QStringList ScriptedDialogs::take_messages()
{
    QStringList texts;
    for (const Message& message : std::exchange(messages, {}))
        texts << message.text;
    return texts;
}

void ScriptedDialogs::show(const Message& message)
{
    messages.push_back(message);
}

bool ScriptedDialogs::ask(const Message& question)
{
    show(question);
    return next_answer(confirmations, question.text);
}

std::optional<QString> ScriptedDialogs::ask_text(const Message& prompt, const QString&)
{
    show(prompt);
    return next_answer(typed_texts, prompt.text);
}

QString ScriptedDialogs::choose_file(const FileRequest& request)
{
    return next_answer(chosen_paths, request.title);
}

QString ScriptedDialogs::choose_new_file(const FileRequest& request)
{
    return choose_file(request);
}

QString ScriptedDialogs::choose_folder(const FileRequest& request)
{
    return choose_file(request);
}

bool ScriptedDialogs::choose_printer(QPrinter& printer)
{
    if (cancels_printing)
        return false;
    // The number follows from the printouts listed so far, so the first is printout-1.pdf; a test
    // that clears the list gets the same names again.
    printouts << printout_folder_.filePath(QString("printout-%1.pdf").arg(printouts.size() + 1));
    printer.setOutputFileName(printouts.last());
    return true;
}

bool ScriptedDialogs::open_document(const QString& path)
{
    opened_documents << path;
    return opens_documents;
}

} // namespace fenro
