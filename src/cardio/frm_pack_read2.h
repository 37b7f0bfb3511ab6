#pragma once

#include "common/child_window.h"

namespace fenro {

class ProgressBar;

/// The database check: it removes the day rows whose key ends in no date.
class frmPack_Read2 : public ChildWindow {
public:
    explicit frmPack_Read2(Program& app);

private:
    void Cmd_Save_Click();
    void Command1_Click();

    ProgressBar* progress_;
};

} // namespace fenro
