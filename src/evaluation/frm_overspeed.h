#pragma once

#include "common/child_window.h"
#include "evaluation/over_speed.h"

namespace fenro {

class ChoiceBox;
class ColumnCombo;
class NumberBox;
class TextGrid;

/// How long and how far each car drove in a month at each speed above a standard speed.
class frm_overspeed : public ChildWindow {
public:
    explicit frm_overspeed(Program& app);

private:
    void Form_Load() override;
    void Combo3_Click(const QString& route);
    void SSCommand1_Click();
    void Excel_Print();

    /// The car in the car box, or else all that its list offers.
    QStringList chosen_cars() const;
    void show_analysis(std::optional<OverSpeedAnalysis> analysis);

    ChoiceBox* month_;
    ColumnCombo* car_;
    ChoiceBox* route_;
    NumberBox* standard_speed_;
    TextGrid* grid_;
    TextGrid* totals_;
    /// Without a value until a query has been answered.
    std::optional<OverSpeedAnalysis> analysis_;
};

} // namespace fenro
