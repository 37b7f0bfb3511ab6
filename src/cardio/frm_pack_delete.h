#pragma once

#include "common/child_window.h"

namespace fenro {

class DateBox;
class TextBox;

/// Deletes the recorded days of a period, of one car or of all.
class frmPack_delete : public ChildWindow {
public:
    explicit frmPack_delete(Program& app);

private:
    void Form_Load() override;
    void Cmd_delete_Click();
    void Command1_Click();
    void DB_Delete();

    TextBox* car_;
    DateBox* first_day_;
    DateBox* last_day_;
};

} // namespace fenro
