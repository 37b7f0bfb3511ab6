#pragma once

#include "views/marks_window.h"

namespace fenro {

/// One driver's marks, day by day.
class frmReport_DayAVG : public MarksWindow {
public:
    explicit frmReport_DayAVG(Program& app);

private:
    void draw(Surface& surface) override;
    void AVG_View() override;
    void Print_Click() override;
};

/// Scores the days of Obj_Report (Driver_Code, Start_Date to End_Date) anew and shows them. When there are none the
/// user is told so, and the result is false.
bool open_daily_marks_graph(Program& app);

} // namespace fenro
