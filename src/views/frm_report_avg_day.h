#pragma once

#include "views/marks_window.h"

namespace fenro {

/// The average marks of all drivers, date by date.
class frmReport_AvgDay : public MarksWindow {
public:
    explicit frmReport_AvgDay(Program& app);

private:
    void draw(Surface& surface) override;
    void AVG_View() override;
    void Print_Click() override;
};

/// Shows the period of Obj_Report (Start_Date to End_Date). When it has no day the user is told so, and the result is
/// false.
bool open_average_marks_graph(Program& app);

} // namespace fenro
