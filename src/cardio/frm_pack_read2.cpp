#include "cardio/frm_pack_read2.h"

#include "cardio/day_removal.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/progress.h"
#include "tripdb/schema.h"

namespace fenro {

frmPack_Read2::frmPack_Read2(Program& app)
    : ChildWindow(app, "frmPack_Read2", "DB 검사"), progress_(new ProgressBar("ProgressBar1"))
{
    fix_frame();
    auto* start = new PictureButton("Cmd_Save", Icon::Check, "시작");
    auto* exit = exit_button("Command1", &frmPack_Read2::Command1_Click);
    progress_->setMaximum(day_tables.size());

    setLayout(column({heading("Label1_4", "DB 유효성 검사"), progress_, stretch, row({stretch, start, exit})}));
    order_tabs(this);
    prefer_size(380, 0);

    on_click(start, &frmPack_Read2::Cmd_Save_Click);
}

void frmPack_Read2::Cmd_Save_Click()
{
    {
        Busy busy(progress_);
        delete_undated_rows(app_.database(), [&](int done) { busy.step(done, day_tables.size()); });
    }
    progress_->setValue(progress_->maximum());
    app_.dialogs().say("완료되었읍니다");
}

void frmPack_Read2::Command1_Click()
{
    close();
}

} // namespace fenro
