#pragma once

#include "common/child_window.h"
#include "maintenance/lists.h"

class QLabel;

namespace fenro {

class DateBox;
class TextGrid;

/// Lists over all cars the consumables that are due, or those exchanged on a date.
class frm_DayEquipmentSearch : public ChildWindow {
public:
    explicit frm_DayEquipmentSearch(Program& app);

private:
    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void VSFlexGrid1_OnRowOpen(int row);
    void Excel_Print();

    void show_list(FleetList list);

    DateBox* date_;
    QLabel* title_;
    TextGrid* grid_;
    FleetList list_;
};

} // namespace fenro
