#pragma once

#include "common/child_window.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/text_grid.h"

namespace fenro {

/// The estimated fuel of every recorded day of one date.
class Frm_consume : public ChildWindow {
public:
    explicit Frm_consume(Program& app);

private:
    void SSCommand1_Click();
    void Excel_Print();

    DateBox* date_ = new DateBox("TDBDate1");
    TextGrid* grid_;
    QDate listed_date_;
    QList<QStringList> rows_;
};

} // namespace fenro
