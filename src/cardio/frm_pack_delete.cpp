#include "cardio/frm_pack_delete.h"

#include "cardio/day_removal.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/progress.h"
#include "texts/standard.h"

namespace fenro {

frmPack_delete::frmPack_delete(Program& app)
    : ChildWindow(app, "frmPack_delete", Text::DatabaseDelete), car_(new TextBox("TDBText1"))
{
    fix_frame();
    auto* remove = new PictureButton("Cmd_delete", Icon::Delete, Text::Delete);
    auto* exit = exit_button("Command1", &frmPack_delete::Command1_Click);
    car_->setPlaceholderText("ALL");

    setLayout(column({
        heading("title", Text::DatabaseDelete),
        period_.form_with(car_),
        stretch,
        row({stretch, remove, exit}),
    }));
    order_tabs(this);
    prefer_size(380, 0);

    on_click(remove, &frmPack_delete::Cmd_delete_Click);
}

void frmPack_delete::Cmd_delete_Click()
{
    if (period_.check(app_.dialogs()))
        DB_Delete();
}

void frmPack_delete::Command1_Click()
{
    close();
}

void frmPack_delete::DB_Delete()
{
    if (!app_.dialogs().ask({Text::ConfirmDelete, MessageIcon::Information, {}}))
        return;
    {
        Busy busy;
        delete_period(app_.database(), period_.first->ymd6(), period_.last->ymd6(), car_->text(),
                      [&](int) { busy.pump(); });
    }
    app_.dialogs().say(Text::Deleted);
}

} // namespace fenro
