#pragma once

#include "common/child_window.h"
#include "evaluation/ranking.h"

class QCheckBox;

namespace fenro {

class ChoiceBox;
class TextGrid;

/// The monthly ranking of cars or drivers.
class frm_CarCondition : public ChildWindow {
public:
    explicit frm_CarCondition(Program& app);

private:
    void Form_Load() override;
    void SSCommand1_Click();
    void VSFlexGrid1_OnCellClick(int row, int column);
    void Excel_Print();

    RankingQuery chosen_query() const;
    /// The message that says which choice is missing or unusable.
    std::optional<TextId> refusal() const;
    void show_ranking(std::optional<Ranking> ranking);
    Ranking shown_ranking() const;

    ChoiceBox* month_;
    ChoiceBox* route_;
    ChoiceBox* ranked_;
    ChoiceBox* basis_;
    ChoiceBox* shown_ranks_;
    QCheckBox* rescore_;
    TextGrid* grid_;
    /// Without a value until a query has been answered.
    std::optional<Ranking> ranking_;
};

} // namespace fenro
