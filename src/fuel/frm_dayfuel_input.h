#pragma once

#include "common/child_window.h"
#include "fuel/refuelling.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/text_grid.h"

namespace fenro {

/// The litres of each car on one date.
class Frm_dayfuel_input : public ChildWindow {
public:
    explicit Frm_dayfuel_input(Program& app);

private:
    void Form_Load() override;
    void TDBDate1_Change();
    void VSFlexGrid1_Click(int row);
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void Command2_Click();

    /// Whether the two boxes make an entry; the user learns what they lack.
    bool check_entry();
    /// The keys of the days that have an entry in the list.
    QStringList listed_keys() const;
    bool has_entry(int row) const;
    void set_edit_mode(bool editing);

    DateBox* date_ = new DateBox("TDBDate1");
    TextGrid* list_ = new TextGrid("VSFlexGrid1");
    TextBox* car_ = new TextBox("Text1");
    TextBox* litres_ = new TextBox("Text2");
    PictureButton* register_;
    PictureButton* edit_;
    PictureButton* delete_;
    bool Edit_Mode = false;
    /// The entries of the date as their days hold them: as the list was filled with them, and as each save wrote them.
    Refuellings listed_;
};

} // namespace fenro
