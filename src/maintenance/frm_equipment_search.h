#pragma once

#include "common/child_window.h"
#include "maintenance/lists.h"

namespace fenro {

class ColumnCombo;
class TextGrid;

/// Shows and exports the maintenance log of one car.
class frm_EquipmentSearch : public ChildWindow {
public:
    explicit frm_EquipmentSearch(Program& app);

private:
    void Form_Load() override;
    void TDBCombo4_ItemChange();
    void Excel_Print();

    ColumnCombo* car_;
    TextGrid* grid_;
    CarList list_;
};

} // namespace fenro
