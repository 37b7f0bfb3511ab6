#pragma once

#include "common/program.h"
#include "shell/navigation.h"

#include <QMainWindow>

class QLabel;

namespace fenro {

/// The main window: tool bar, navigation tree, the area of the child windows, and status bar.
class MDIForm_Main : public QMainWindow {
public:
    explicit MDIForm_Main(Program& app);
    ~MDIForm_Main() override;

private:
    bool event(QEvent* event) override;

    QWidget* make_tree(const std::vector<NavigationGroup>& groups);
    void make_tool_bar(const std::vector<NavigationGroup>& groups);
    void make_status_bar();
    void show_status();

    /// An entry's action, with a failure told to the user.
    std::function<void()> action_of(const std::function<void(Program&)>& open);

    Program& app_;
    std::vector<QLabel*> panels_;
    bool behind_own_dialog_ = false;
};

} // namespace fenro
