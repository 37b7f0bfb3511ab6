#pragma once

#include "common/child_window.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/progress.h"

#include <QCheckBox>

namespace fenro {

/// Reads the new days of a pack, or those of a range of dates.
class frmPack_Read : public ChildWindow {
public:
    explicit frmPack_Read(Program& app);

    void Cmd_Save_Click();

    QProgressBar* progress_bar() const { return progress_; }
    /// Every read begins with the system page, and may find another pack than the window opened on.
    void show_system_page();
    /// Takes the times off the last-record and database-read boxes.
    void cut_stamps_to_dates();

private:
    void Form_Load() override;
    void Command1_Click() { close(); }

    void propose_range();
    void read_new_days();
    void read_range();

    QCheckBox* new_days_only_ = check_box("Check1", "최종데이터 수신", true);
    ValueBox* serial_number_ = new ValueBox("TDBTxt_Car_1", 18);
    ValueBox* first_insert_ = new ValueBox("TDBTxt_Car_2", 18);
    ValueBox* last_record_ = new ValueBox("TDBTxt_Car_3", 18);
    ValueBox* database_read_ = new ValueBox("TDBTxt_Car_4", 18);
    DateBox* first_day_ = new DateBox("TDBDate1");
    DateBox* last_day_ = new DateBox("TDBDate2");
    ProgressBar* progress_ = new ProgressBar("ProgressBar1");
};

} // namespace fenro
