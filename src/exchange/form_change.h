#pragma once

#include "common/child_window.h"
#include "platform/widgets/boxes.h"

namespace fenro {

/// Moves all recorded days of a driver to another car code. No entry of the main window opens it.
class Form_change : public ChildWindow {
public:
    explicit Form_change(Program& app);

private:
    void Command1_Click();

    TextBox* driver_ = new TextBox("Text1");
    TextBox* new_car_ = new TextBox("Text2");
};

} // namespace fenro
