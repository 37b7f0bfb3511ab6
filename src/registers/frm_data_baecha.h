#pragma once

#include "registers/register_window.h"

namespace fenro {

/// The dispatch plans, S_D12: one for a car and a date.
class frmData_Baecha : public RegisterWindow {
public:
    explicit frmData_Baecha(Program& app);

private:
    void load_choices() override;

    ColumnCombo* car_ = new ColumnCombo("TDBCombo1");
};

} // namespace fenro
