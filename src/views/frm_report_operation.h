#pragma once

#include "graph/day_graph.h"
#include "views/zoom_window.h"

namespace fenro {

/// The 24-hour graph of a day with its figures. Page Up and Page Down go to the car's and driver's other days.
class frmReport_Operation : public ZoomWindow {
public:
    explicit frmReport_Operation(Program& app);

    /// `selection` is as it was before the day was loaded, with the driver's own name.
    void show_day(DayGraph graph, const Cls_Report& selection, const Zoom& zoom);
    const DayGraph& graph() const { return graph_; }

private:
    void Form_Activate() override;
    GraphLayout draw_graph(Surface& surface, const GraphView& view) const override;
    void turn_page(int direction) override;
    void Cal_Speed() override;
    void Picture2_MouseMove(QPointF) override { picture_->setCursor(Qt::CrossCursor); }
    void Print_Click() override;
    void Exit_Click() override;
    void Brake_Click();

    void take(DayGraph graph);
    void DB_View();

    DayGraph graph_;
    /// For the days that have no shift drivers.
    QString driver_name_;
};

enum class OpenedFrom { Analysis, DailyDriveList };

/// Shows the day of Obj_Report (car_code, Driver_Code, Start_Date): the whole day, except that an opening from the
/// analysis window into the open window keeps the zoom chosen last. When the day has no per-minute distances the user
/// is told so, and the result is false.
bool open_operation_graph(Program& app, OpenedFrom origin = OpenedFrom::Analysis);

} // namespace fenro
