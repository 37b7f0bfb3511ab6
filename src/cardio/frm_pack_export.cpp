#include "cardio/frm_pack_export.h"

#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/progress.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

namespace fenro {

frmPack_export::frmPack_export(Program& app) : ChildWindow(app, "frmPack_export", Text::DatabaseExport)
{
    fix_frame();
    auto* run = new PictureButton("Cmd_Save", Icon::Export, Text::Export);
    auto* exit = exit_button("Command1", &frmPack_export::Command1_Click);
    setLayout(column({
        heading("Label1_2", Text::DatabaseExport),
        period_.form_with(car_),
        stretch,
        row({stretch, run, exit}),
    }));
    order_tabs(this);
    prefer_size(380, 0);
    on_click(run, &frmPack_export::Cmd_Save_Click);
}

void frmPack_export::Form_Load()
{
    car_->set_items(QStringList{"ALL"} + car_codes(app_.database()));
}

void frmPack_export::Cmd_Save_Click()
{
    const QString car = car_->currentIndex() > 0 ? car_->currentText() : QString();
    if (period_.check(app_.dialogs()))
        DB_Export({period_.first->ymd6(), period_.last->ymd6(), car});
}

void frmPack_export::Command1_Click()
{
    close();
}

void frmPack_export::DB_Export(const PeriodSelection& period)
{
    QString period_file;
    const auto write = [&] {
        Busy busy;
        Template_Clear(app_.folder());
        period_file = write_period_file(app_.database(), app_.folder(), period, busy.pumper());
    };
    const auto compress = [&] {
        Busy busy;
        compress_period_file(app_.folder(), period_file, busy.pumper());
    };
    if (app_.attempt(1089, write, "DB 생성 오류") && app_.attempt(unnumbered_location, compress, "압축실패"))
        app_.dialogs().say("DB생성 완료");
}

} // namespace fenro
