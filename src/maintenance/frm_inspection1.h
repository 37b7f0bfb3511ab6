#pragma once

#include "common/child_window.h"

#include <vector>

class QLayout;

namespace fenro {

class NumberBox;

/// Sets the default exchange intervals, which new cars get from the next start on.
class frm_Inspection1 : public ChildWindow {
public:
    explicit frm_Inspection1(Program& app);

private:
    struct IntervalBox {
        NumberBox* box;
        double Cls_BaseInspection::*interval;
    };

    QLayout* interval_form();

    void Form_Load() override;
    void Interval_Load();
    void Interval_Restore();
    bool Interval_Save();

    std::vector<IntervalBox> boxes_;
    Cls_BaseInspection at_opening_;
};

} // namespace fenro
