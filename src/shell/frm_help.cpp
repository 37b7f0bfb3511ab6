/*
 * Shows the Markdown guide for the current language, read from the program's built-in resources,
 * in a text browser.
 */
#include "shell/frm_help.h"

#include "platform/files.h"
#include "platform/widgets/layout.h"
#include "texts/shell.h"

#include <QTextBrowser>

namespace fenro {
namespace {

QString Help_Select(Language language)
{
    switch (language) {
    case Language::Korean:
        return ":/help/ko.md";
    case Language::Chinese:
        return ":/help/zh.md";
    case Language::English:
        break;
    }
    // English shares this return with any value that has no case.
    return ":/help/en.md";
}

} // namespace

frmHelp::frmHelp(Program& app) : ChildWindow(app, "frmHelp", Text::Help)
{
    auto* guide = new QTextBrowser;
    guide->setObjectName("guide");
    guide->document()->setDocumentMargin(16);
    // The language is asked once, so a window already open keeps its text.
    guide->setMarkdown(QString::fromUtf8(read_file(Help_Select(current_language()))));
    setLayout(column({guide}));
    prefer_size(760, 560);
}

} // namespace fenro
