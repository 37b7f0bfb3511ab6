#pragma once

#include "common/child_window.h"
#include "fuel/mileage.h"
#include "platform/widgets/column_combo.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/text_grid.h"

namespace fenro {

/// The mileage of a car, a route or all cars over a period, day by day or as totals.
class Frm_fuel_search : public ChildWindow {
public:
    explicit Frm_fuel_search(Program& app);

private:
    void Form_Load() override;
    void Combo3_Change(const QString& route);
    void SSCommand1_Click();
    void SSCommand4_Click();
    void Excel_Print();

    /// Fills the list by `rule` from the present choices.
    void list(MileageLines (*rule)(Database&, const MileageSearch&));

    ChoiceBox* route_box_ = new ChoiceBox("Combo3");
    ColumnCombo* car_ = new ColumnCombo("TDBCombo1");
    DateBox* first_day_ = new DateBox("TDBDate1");
    DateBox* last_day_ = new DateBox("TDBDate2");
    TextGrid* grid_;
    /// Stays in force while its box is empty.
    QString route_ = all_routes;
    MileageSearch listed_;
    MileageLines lines_;
};

} // namespace fenro
