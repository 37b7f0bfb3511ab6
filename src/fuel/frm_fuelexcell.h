#pragma once

#include "common/child_window.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/text_grid.h"

namespace fenro {

/// Reads fuel sheets into a list that can be corrected, and saves it.
class frm_fuelexcell : public ChildWindow {
public:
    explicit frm_fuelexcell(Program& app);

private:
    void Command2_Click();
    void Command4_Click();
    void Command1_Click();

    ValueBox* Sheet_Path = new ValueBox("TDBText4", 40);
    TextGrid* list_ = new TextGrid("VSFlexGrid1");
};

} // namespace fenro
