/*
 * Declares the window whose grid is the working copy between user and database: the make_
 * functions build the parts, the click handlers change the grid, and list_month and assignments
 * move rows in and out.
 */
#pragma once

#include "common/child_window.h"
#include "platform/widgets/column_combo.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/text_grid.h"
#include "registers/shifts.h"

namespace fenro {

/// Assigns the day-shift and night-shift drivers to the recorded days of a car.
class Frm_drivername : public ChildWindow {
public:
    explicit Frm_drivername(Program& app);

private:
    QLayout* make_selection_bar();
    QWidget* make_entry_panel();
    QLayout* make_button_bar();
    QWidget* make_button(const QString& name, Icon picture, const QString& caption, void (Frm_drivername::*handler)());

    void Form_Load() override;
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand4_Click();
    void Command1_Click();
    void Command2_Click();

    void list_month();
    void append(const ShiftAssignment& assignment);
    std::vector<ShiftAssignment> assignments() const;

    // These pointers have no value until the constructor has run the make_ functions and made the
    // grid, so nothing may use them earlier.
    ColumnCombo* car_;
    ChoiceBox* year_;
    ChoiceBox* month_;
    TextGrid* grid_;
    DateBox* first_day_;
    DateBox* last_day_;
    ColumnCombo* day_shift_;
    ColumnCombo* night_shift_;
};

} // namespace fenro
