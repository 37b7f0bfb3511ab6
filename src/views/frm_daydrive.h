#pragma once

#include "common/child_window.h"

#include <QDate>

#include <optional>

namespace fenro {

class ChoiceBox;
class DateBox;
class TextGrid;

/// The days of all cars on one date, the worst first, each with a link to its graph.
class Frm_daydrive : public ChildWindow {
public:
    explicit Frm_daydrive(Program& app);

private:
    void Form_Load() override;
    void SSCommand1_Click();
    void VSFlexGrid1_OnCellClick(int row, int column);
    void Excel_Print();

    DateBox* date_;
    ChoiceBox* order_;
    ChoiceBox* route_;
    TextGrid* grid_;
    /// The date of the last query; the box may hold another by now.
    std::optional<QDate> listed_date_;
};

} // namespace fenro
