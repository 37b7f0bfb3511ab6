#pragma once

#include "common/child_window.h"

class QLayout;

namespace fenro {

class ChoiceBox;
class ColumnCombo;
class DateBox;
class NumberBox;
class TextGrid;
class ValueBox;

/// Records an exchange or repair in a car's maintenance log.
class frm_Equipment : public ChildWindow {
public:
    explicit frm_Equipment(Program& app);

    /// Chooses the car, and marks the items of its log that are not due yet.
    void ref_grid(const QString& car_code);
    /// Chooses a position of `maintenance_items`, or none.
    void choose_item(std::optional<int> item);

private:
    QLayout* period_controls();
    QLayout* entry_controls();
    QLayout* buttons();

    void Form_Load() override;
    void TDBCombo4_ItemChange();
    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();

    void show_car();
    void show_log();
    void propose_next_due();
    bool accepts_entry();
    bool Maint_Save();

    ColumnCombo* car_;
    ValueBox* total_;
    DateBox* period_start_;
    DateBox* period_end_;
    ValueBox* period_distance_;
    TextGrid* log_;
    ChoiceBox* item_;
    DateBox* date_;
    NumberBox* distance_;
    NumberBox* next_due_;
    ChoiceBox* action_;
    bool marks_items_ = false;
};

} // namespace fenro
