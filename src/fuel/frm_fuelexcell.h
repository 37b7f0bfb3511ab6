#pragma once

#include "common/child_window.h"
#include "fuel/refuelling.h"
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
    /// What the days hold of the list's lines since its last save, so that a line emptied after it is named.
    Refuellings saved_;
};

} // namespace fenro
