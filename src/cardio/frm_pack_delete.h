#pragma once

#include "cardio/period_boxes.h"
#include "common/child_window.h"

namespace fenro {

/// Deletes the recorded days of a period, of one car or of all.
class frmPack_delete : public ChildWindow {
public:
    explicit frmPack_delete(Program& app);

private:
    void Cmd_delete_Click();
    void Command1_Click();
    void DB_Delete();

    TextBox* car_;
    PeriodBoxes period_;
};

} // namespace fenro
