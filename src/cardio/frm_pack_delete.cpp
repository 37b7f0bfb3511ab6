#include "cardio/frm_pack_delete.h"

#include "cardio/day_removal.h"
#include "common/digit_texts.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/progress.h"
#include "texts/cardio.h"
#include "texts/standard.h"

namespace fenro {
namespace {

/// Keys leave the century out, so a date of 1924 would select the days of 2024.
bool holds_key_date(const DateBox& box)
{
    return box.date() == Text_To_Date(box.ymd6());
}

} // namespace

frmPack_delete::frmPack_delete(Program& app)
    : ChildWindow(app, "frmPack_delete", Text::DatabaseDelete), car_(new TextBox("TDBText1")),
      first_day_(new DateBox("TDBDate1_0")), last_day_(new DateBox("TDBDate1_1"))
{
    auto* remove = new PictureButton("Cmd_delete", Icon::Delete, Text::Delete);
    auto* exit = new PictureButton("Command1", Icon::Exit, Text::Exit);
    for (DateBox* box : {first_day_, last_day_})
        box->set_format("MM/dd/yyyy");

    setLayout(column({
        form({{Text::CarCode, car_}, {Text::RangeStartDate, first_day_}, {Text::RangeEndDate, last_day_}}),
        stretch,
        row({stretch, remove, exit}),
    }));
    order_tabs(this);
    prefer_size(380, 0);

    on_click(remove, &frmPack_delete::Cmd_delete_Click);
    on_click(exit, &frmPack_delete::Command1_Click);
}

void frmPack_delete::Form_Load()
{
    for (DateBox* box : {first_day_, last_day_})
        box->set_date(QDate::currentDate());
}

void frmPack_delete::Cmd_delete_Click()
{
    if (!holds_key_date(*first_day_) || !holds_key_date(*last_day_))
        app_.dialogs().warn(Text::EnterBothDates);
    else if (first_day_->date() > last_day_->date())
        app_.dialogs().say(Text::ReadEndTooLate);
    else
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
        delete_period(app_.database(), first_day_->ymd6(), last_day_->ymd6(), car_->text(), [&](int) { busy.pump(); });
    }
    app_.dialogs().say(Text::Deleted);
}

} // namespace fenro
