#pragma once

#include "cardio/period_boxes.h"
#include "cardio/period_export.h"
#include "common/child_window.h"

namespace fenro {

/// Exports the days of a period, of all cars or of one, as an archive in the exp folder.
class frmPack_export : public ChildWindow {
public:
    explicit frmPack_export(Program& app);

private:
    void Form_Load() override;
    void Cmd_Save_Click();
    void Command1_Click();
    void DB_Export(const PeriodSelection& period);

    ChoiceBox* car_ = new ChoiceBox("Combo3");
    PeriodBoxes period_;
};

} // namespace fenro
