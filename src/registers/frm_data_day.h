#pragma once

#include "registers/register_window.h"

namespace fenro {

/// Adds the summary of a day that no recorder delivered to D_D1.
class frmData_Day : public RegisterWindow {
public:
    explicit frmData_Day(Program& app);

private:
    void load_choices() override;
    std::optional<Refusal> objection() const override;

    DateBox* start_date_ = new DateBox("TDBDate1");
    DateBox* end_date_ = new DateBox("TDBDate2");
    ColumnCombo* car_ = new ColumnCombo("TDBCombo1");
    ColumnCombo* driver_ = new ColumnCombo("TDBCombo2");
    NumberBox* distance_ = new NumberBox("TDBNumber1", 5, 1);
};

} // namespace fenro
