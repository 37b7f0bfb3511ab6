#include "cardio/frm_pack_read1.h"

#include "cardio/card_store.h"
#include "platform/volumes.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/progress.h"
#include "texts/cardio.h"
#include "texts/standard.h"

#include <QCheckBox>
#include <QFileInfo>

namespace fenro {
namespace {

constexpr const char* title = "데이터 수신";
constexpr const char* no_card_found = "지정된 경로에 운행기록 저장 매체가  없읍니다 !";
constexpr const char* no_such_folder =
    "메모리 팩 위치 지정이 잘못되었읍니다. Pack folder 버튼을 눌러 위치를 지정하여 주십시요!";
constexpr const char* no_card_in_folder = "메모리 팩 위치 지정이 잘못되었거나, 운행기록이 없읍니다!";
constexpr const char* opening_failed = "reading error";
constexpr const char* storing_failed = "DB 생성실패";
constexpr const char* reading_failed = "데이터 읽기 오류";
constexpr const char* reading_done = "데이터 읽기 완료";

} // namespace

frmPack_Read1::frmPack_Read1(Program& app)
    : ChildWindow(app, "frmPack_Read1", title), folder_(new TextBox("TDBText_Config")),
      drives_(new ChoiceBox("Drive1")), car_(new ValueBox("TDBTxt_Car")), first_day_(new DateBox("TDBDate1")),
      last_day_(new DateBox("TDBDate2")), newest_stored_box_(new ValueBox("TDBText1")),
      reads_on_(check_box("Check1", "최종 데이터 수신", true)), progress_(new ProgressBar("ProgressBar1"))
{
    auto* browse = new PictureButton("Cmd2", Icon::Folder, "USB 경로");
    auto* read = new PictureButton("Cmd_Save", Icon::Read, Text::Read);
    auto* exit = exit_button("Command1", &frmPack_Read1::Command1_Click);
    progress_->setMaximum(card_import_steps);

    setLayout(column({
        heading("Label1_0", title),
        form({{"USB 경로", row({{folder_, 1}, browse})},
              {Text::CardDrive, drives_},
              {Text::CarCode, row({car_, stretch})},
              {"운행시작일", row({first_day_, stretch})},
              {"운행 종료일", row({last_day_, stretch})},
              {"최종 데이터 수신일", row({newest_stored_box_, reads_on_, stretch})}}),
        stretch,
        progress_,
        row({stretch, read, exit}),
    }));
    order_tabs(this);
    prefer_size(580, 0);

    on_click(browse, &frmPack_Read1::Cmd2_Click);
    on_click(read, &frmPack_Read1::Cmd_Save_Click);
    on(drives_, &QComboBox::textActivated, &frmPack_Read1::choose_card);
}

void frmPack_Read1::Form_Load()
{
    const QStringList volumes = removable_volumes();
    const QString folder = find_card_folder(QStringList{app_.pack_folder()} + volumes);
    drives_->set_items(volumes);
    drives_->setCurrentIndex(volumes.indexOf(folder));
    folder_->setText(folder);
    if (folder.isEmpty())
        app_.dialogs().say(no_card_found);
    else
        open_card(false);
}

void frmPack_Read1::Cmd2_Click()
{
    choose_card(app_.dialogs().choose_folder({.title = Text::FolderSelection, .start = folder_->text(), .filter = {}}));
}

void frmPack_Read1::Cmd_Save_Click()
{
    Card card;
    std::optional<CardSelection> days;
    const auto prepare = [&] {
        const Busy busy;
        card = read_card(folder_->text());
        if (card.outline != card_) // the card was changed, or another folder typed in
            show_card(card.outline, card.outline.recorded);
        days = selection();
    };

    progress_->reset();
    if (!trap(unnumbered_location, prepare))
        app_.dialogs().say(reading_failed);
    else if (!days)
        app_.dialogs().say(card.damaged ? reading_failed : Text::ReadEndTooLate.str());
    else if (!store(card, *days) || card.damaged)
        app_.dialogs().say(reading_failed);
    else {
        app_.dialogs().say(reading_done);
        drives_->setEnabled(false);
    }
}

void frmPack_Read1::Command1_Click()
{
    close();
}

void frmPack_Read1::choose_card(const QString& folder)
{
    folder_->setText(folder);
    if (!QFileInfo(folder).isDir())
        app_.dialogs().say(no_such_folder);
    else if (!is_card_folder(folder))
        app_.dialogs().say(no_card_in_folder);
    else
        open_card(true);
}

void frmPack_Read1::open_card(bool trusts_stamps)
{
    forget_card();
    const auto read = [&] {
        const CardOutline card = read_card_outline(folder_->text());
        const std::optional<CardPeriod>& stamped = card.identity.stamped_period;
        show_card(card, trusts_stamps && stamped ? stamped : card.recorded);
    };
    if (!trap(unnumbered_location, read))
        app_.dialogs().say(opening_failed);
}

void frmPack_Read1::show_card(const CardOutline& card, std::optional<CardPeriod> period)
{
    newest_stored_ = newest_stored_day(app_.database(), card.identity.car);
    last_recorded_ = period ? std::optional(period->last) : std::nullopt;
    card_ = card;

    const QDate today = QDate::currentDate();
    car_->setText(card.identity.car);
    first_day_->set_date(period ? period->first : today);
    last_day_->set_date(period ? period->last : today);
    newest_stored_box_->setText(newest_stored_ ? newest_stored_->toString("yy-MM-dd") : "00-00-00");
}

void frmPack_Read1::forget_card()
{
    card_.reset();
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{car_, first_day_, last_day_, newest_stored_box_})
        box->clear();
}

std::optional<CardSelection> frmPack_Read1::selection()
{
    if (reads_on_->isChecked() && newest_stored_)
        first_day_->set_date(newest_stored_);

    return select_card_days(first_day_->date(), last_day_->date(), reads_on_->isChecked(), last_recorded_);
}

bool frmPack_Read1::store(const Card& card, const CardSelection& days)
{
    const auto import = [&] {
        Busy busy;
        import_card(app_.database(), card, days, app_.Obj_Inspection, app_.criteria(), [&](int step) {
            progress_->setValue(step);
            busy.pump();
        });
    };
    const bool stored = trap(unnumbered_location, import);
    if (!stored)
        app_.dialogs().say(storing_failed);
    return stored;
}

} // namespace fenro
