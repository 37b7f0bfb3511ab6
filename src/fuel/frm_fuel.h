#pragma once

#include "common/child_window.h"
#include "fuel/mileage.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/column_combo.h"
#include "platform/widgets/icons.h"
#include "platform/widgets/text_grid.h"

namespace fenro {

/// The month sheet of one car, and the way to the other fuel windows.
class Frm_fuel : public ChildWindow {
public:
    explicit Frm_fuel(Program& app);

private:
    QLayout* side_bar();
    template <class Window>
    QWidget* opener(const QString& name, Icon picture, const QString& caption);

    void Form_Load() override;
    void Combo3_Click();
    void SSCommand4_Click();
    void VSFlexGrid1_AfterEdit(int row, int column);
    void SSCommand1_Click();
    void Command2_Click();
    void Excel_Print();

    QList<QLineEdit*> figure_boxes() const { return {stored_mileage_, total_litres_, mean_mileage_}; }
    MileageLine line_in(int row) const;
    /// With what is still being typed.
    MileageLines lines();

    ColumnCombo* car_ = new ColumnCombo("TDBCombo4");
    ChoiceBox* year_ = new ChoiceBox("Combo2");
    ChoiceBox* month_ = new ChoiceBox("Combo1");
    ChoiceBox* route_ = new ChoiceBox("Combo3");
    TextGrid* sheet_;
    ValueBox* stored_mileage_ = new ValueBox("Text4");
    ValueBox* total_litres_ = new ValueBox("Text1");
    NumberBox* mean_mileage_ = new NumberBox("Text2", 6, 2);
    /// What the sheet was filled from, whatever the lists have been set to since.
    CarMonth listed_;
    /// The sheet as the search filled it, before anything was typed.
    MileageLines listed_lines_;
};

} // namespace fenro
