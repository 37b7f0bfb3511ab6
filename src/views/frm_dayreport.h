#pragma once

#include "common/child_window.h"

namespace fenro {

class TextBox;
class TextGrid;

/// Lists Day_Period_List: all of it, the driving periods, or the others.
class frm_dayreport : public ChildWindow {
public:
    explicit frm_dayreport(Program& app);

private:
    void Form_Load() override;
    void Filter_Click(const QString& kind);
    void Excel_Print();

    /// The empty kind stands for both.
    void list_periods(const QString& kind);

    TextBox* car_code_;
    TextBox* date_;
    TextGrid* grid_;
    /// False once a filter has found no list to filter.
    bool can_export_ = true;
};

} // namespace fenro
