#pragma once

#include "shell/mdiform_main.h"
#include "support/controls.h"
#include "support/program_test.h"

#include <QTest>
#include <QTreeWidget>

namespace fenro {

/// A whole program with its main window shown, as after the login, on a screen of 1366 x 768.
struct MainWindowProgram : TestProgram {
    MainWindowProgram()
    {
        main_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main_window));
    }

    QTreeWidget& tree() { return control<QTreeWidget>(main_window, "TreeView1"); }

    void click_entry(QTreeWidgetItem* entry)
    {
        tree().scrollToItem(entry);
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, tree().visualItemRect(entry).center());
    }

    /// Clicks the entry of the navigation tree and gives the window that is then in front.
    ChildWindow& navigate(const QString& caption)
    {
        const auto entries = tree().findItems(caption.trimmed(), Qt::MatchExactly | Qt::MatchRecursive);
        if (entries.isEmpty())
            throw std::runtime_error("no entry " + caption.toStdString());
        click_entry(entries.last());
        return front();
    }

    ChildWindow& front()
    {
        if (!app.windows().active())
            throw std::runtime_error("no window is open");
        return *app.windows().active();
    }

    MDIForm_Main main_window{app};
};

struct MainWindowTest : testing::Test, MainWindowProgram {};

} // namespace fenro
