#pragma once

#include "analysis/report_scope.h"
#include "common/child_windows.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/text_grid.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

#include <concepts>

namespace fenro {

/// What the analysis and the statistics window share: an option for each report, the period, the route, the output,
/// the grid of recorded cars and drivers that fills the two code boxes, and the steps around a preview. It makes and
/// connects these controls; a subclass arranges every one of them.
class SelectionWindow : public ChildWindow {
public:
    /// Sets the window up for one of its reports, and makes that the program's Report_Kind. Any other kind changes
    /// nothing.
    void Option_Button_Change(int kind);

protected:
    /// The names that differ between the windows.
    struct ControlNames {
        QString window;
        QString car_box;
        QString driver_box;
        /// In the array Command1; Exit has the next one.
        int preview_index;
    };

    SelectionWindow(Program& app, const ControlNames& names, const QString& title);

    /// Gives the window the caption of that report, and enables and shows what it needs.
    virtual void set_up_for(int kind) = 0;
    /// The boxes that count for the marked report.
    virtual ReportNeeds needs() const = 0;
    /// Makes the marked report. The input has been checked, and the selection stored in Obj_Report.
    virtual void make_report(const ReportScope& scope) = 0;

    /// The option Opt_Report_Type_<kind>. The first one is marked when Report_Kind names none.
    QRadioButton* make_option(int kind, const QString& caption);
    /// Preview and Exit.
    QHBoxLayout* make_button_bar();
    /// Call it once the window has its layout.
    void order_selection_tabs();

    /// The marked option, which another window's change of Report_Kind leaves alone.
    int marked_kind() const { return options_->checkedId(); }
    /// Whether the output list asks for a workbook rather than a preview.
    bool wants_workbook() const;

    DateBox* const begin_date_;
    DateBox* const end_date_;
    TextBox* const car_code_;
    TextBox* const driver_code_;
    ChoiceBox* const route_;
    ChoiceBox* const output_;
    TextGrid* const grid_;

private:
    void Form_Load() override;
    void Command1_Click(int index);
    void Opt_Report_Type_Click(int index) { Option_Button_Change(index); }
    void TDBDate1_Change() { reload_grid(); }
    void Combo2_Click() { reload_grid(); }
    void TDBGrid1_OnRowChange(int row);

    ReportInput input() const;
    void preview();
    void reload_grid();
    void select_row_of_codes();

    QButtonGroup* const options_;
    const int preview_index_;
};

/// What the navigation does: shows the window, open already or not, set up for that report.
template <std::derived_from<SelectionWindow> Window>
Window& show_selection_window(Program& app, int kind)
{
    app.Report_Kind = kind;
    if (Window* open = app.windows().find<Window>())
        open->Option_Button_Change(kind);
    return app.windows().show<Window>();
}

} // namespace fenro
