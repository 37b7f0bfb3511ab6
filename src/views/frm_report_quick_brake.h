#pragma once

#include "graph/braking_graph.h"
#include "views/cursor_window.h"

namespace fenro {

/// The minute before a sudden braking. Page Up and Page Down go through the day's four events.
class frmReport_QuickBrake : public CursorWindow {
public:
    explicit frmReport_QuickBrake(Program& app);

    /// Starts at the first event.
    void show_day(const DayRecord& day, const Cls_Report& selection);
    /// Whether it shows the brakings of that day, as they were read.
    bool shows(const DayRecord& day, const Cls_Report& selection) const;
    /// The event that is shown, 1 to 4.
    int QB_Count() const { return event_; }

private:
    void draw(Surface& surface) override;
    QRectF click_area() const override;
    void Button_Click(Qt::MouseButton button, double x) override;
    void step_cursor(int direction) override;
    void turn_page(int direction) override;
    void Cal_Speed() override;
    void Print_Click() override;

    void QB_View();
    void move_cursor(std::optional<double> x);
    std::optional<int> cursor_second() const;

    DayRecord day_;
    int event_ = 1;
    BrakingGraph graph_;
};

/// Shows the brakings of the day that the calling window holds. When the window shows them already, it only comes to
/// the front, with its event and its cursor where they are.
void open_braking_graph(Program& app, const DayRecord& day, const Cls_Report& selection);

} // namespace fenro
