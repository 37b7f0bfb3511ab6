#pragma once

#include "registers/register_window.h"

namespace fenro {

/// The periods in which a car and its driver were not operating, S_D11.
class frmData_NonDrive : public RegisterWindow {
public:
    explicit frmData_NonDrive(Program& app);

private:
    void load_choices() override;

    ColumnCombo* car_ = new ColumnCombo("TDBCombo1");
    ColumnCombo* driver_ = new ColumnCombo("TDBCombo2");
    ColumnCombo* reason_ = new ColumnCombo("TDBCombo3");
};

} // namespace fenro
