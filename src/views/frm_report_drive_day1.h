#pragma once

#include "platform/text.h"
#include "views/day_view.h"
#include "views/graph_window.h"

#include <map>

class QPlainTextEdit;

namespace fenro {

class TextGrid;

/// The daily operation report of one driver in one car, as a form to annotate and print.
class frmReport_DriveDay1 : public GraphWindow {
public:
    explicit frmReport_DriveDay1(Program& app);

    /// The grids are filled when the window is activated.
    void show_day(DayGraph graph, const Cls_Report& selection);

    /// The minutes of a per-minute speed text that lie above the limit of the day's car.
    int CAL_OVERSP_COUNT(const QString& speeds) const;

private:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void draw(Surface& surface) override;
    void Command2_Click();
    void Print_Click() override;

    void Grid_Clear();
    void Grid_Draw();
    void DB_View();
    void list_operations();
    /// Keeps what the user entered in a cell of the operation list. A typed time is kept as hh:mm; one that is no clock
    /// time gives the cell back what it held, and the user is told so.
    void take_entry(int row, int column);

    ValueBox* car_code_;
    ValueBox* driver_code_;
    ValueBox* management_number_;
    ValueBox* driver_name_;
    TextGrid* operations_;
    TextGrid* totals_row_;
    TextGrid* maintenance_;
    TextGrid* summary_;
    TextGrid* marks_;
    TextGrid* consumables_;
    QPlainTextEdit* remark_;

    DayKey key_;
    DayGraph graph_;
    DayTotals totals_;
    /// What the user has entered in this day's operation list, by the row's key and the column. It is printed, but not
    /// stored.
    std::map<std::pair<QString, int>, QString> entries_;
};

/// Shows the report of a loaded day. `parent` becomes the window's My_Parent.
void show_daily_report(Program& app, DayGraph graph, const Cls_Report& selection, TextId parent);

/// Shows the day of Obj_Report (car_code, Driver_Code, Start_Date) for the analysis window. When it has no per-minute
/// distances the user is told so, and the result is false.
bool open_daily_report(Program& app);

} // namespace fenro
