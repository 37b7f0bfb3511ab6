#pragma once

#include "graph/second_graph.h"
#include "views/zoom_window.h"

namespace fenro {

/// The speed of each second in the hour before a stop.
class frmReport_SecOperation : public ZoomWindow {
public:
    explicit frmReport_SecOperation(Program& app);

    void show_hour(SecondGraph graph, const Cls_Report& selection, const Zoom& zoom);

private:
    GraphLayout draw_graph(Surface& surface, const GraphView& view) const override;
    void Cal_Speed() override;
    void Print_Click() override;
    void DB_View();

    SecondGraph graph_;
};

/// Shows the record of Obj_Report (car_code, Driver_Code, and the stop as Start_Date): the whole hour in a new window,
/// its first twenty minutes in one that is open. When it has no speeds the user is told so, and the result is false.
bool open_second_graph(Program& app);

} // namespace fenro
