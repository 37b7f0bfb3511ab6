#pragma once

#include "common/child_window.h"

namespace fenro {

class DateBox;
class TextGrid;

/// Lists the stops of a date that have the hour before them on record, and opens their graphs.
class Frm_360 : public ChildWindow {
public:
    explicit Frm_360(Program& app);

private:
    void Form_Load() override;
    void TDBDate1_Change();
    void VSFlexGrid1_OnCellClick(int row, int column);

    DateBox* date_;
    TextGrid* stops_;
};

} // namespace fenro
