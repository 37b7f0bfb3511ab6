/*
 * Reads days from the pack, either the new ones or a range of dates. Form_Load reads the system
 * page first, shows its stamps and proposes a range from them. The read button then runs
 * Pack_Reads for new days, or checks the range, leaves it in Obj_IO and starts the command through
 * Pack_Select. The system page in Obj_DB(app_).pack is shared by the display, the proposal and the
 * check of the range.
 */
#include "pack/frm_pack_read.h"

#include "common/numbers.h"
#include "pack/pack_commands.h"
#include "pack/pack_reads.h"
#include "pack/pack_system.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"
#include "tripdb/cls_db.h"

namespace fenro {

frmPack_Read::frmPack_Read(Program& app) : ChildWindow(app, "frmPack_Read", Text::SelectivePackReading)
{

    auto* read = new PictureButton("Cmd_Save", Icon::Read, Text::Read);
    auto* exit = exit_button("Command1", &frmPack_Read::Command1_Click);

    setLayout(column({
        heading("Label1_4", Text::SelectivePackReading),
        new_days_only_,
        form({{Text::PackSerialNumber, serial_number_},
              {Text::PackInsertedTime, first_insert_},
              {Text::LastRecordedTime, last_record_},
              {Text::LastSavedToDatabase, database_read_},
              {Text::ReadStartDate, first_day_},
              {Text::ReadEndDate, last_day_}}),
        stretch,
        progress_,
        row({stretch, read, exit}),
    }));
    order_tabs(this);
    prefer_size(400, 0);
    fix_frame();

    on_click(read, &frmPack_Read::Cmd_Save_Click);
}

void frmPack_Read::Form_Load()
{
    if (!require_reader(app_))
        return;
    const PackResult result = with_pack(app_, Pack_SysReads);
    // Only a page that was read fills the boxes and proposes a range.
    if (result == PackResult::Done) {
        show_system_page();
        propose_range();
        return;
    }
    if (result == PackResult::ReaderGone)
        tell_reader_missing(app_, MessageIcon::Critical);
    // A pack in its initial state gets a message of its own. The other failures end in the general
    // one, a lost reader too, after the message above.
    if (result == PackResult::InitialState)
        app_.dialogs().say(Text::PackInitialState);
    else
        app_.dialogs().inform(Text::AbnormalPack);
}

void frmPack_Read::Cmd_Save_Click()
{
    if (new_days_only_->isChecked())
        read_new_days();
    else
        read_range();
}

void frmPack_Read::cut_stamps_to_dates()
{
    for (ValueBox* box : {last_record_, database_read_})
        box->setText(box->text().section(' ', 0, 0));
}

void frmPack_Read::show_system_page()
{
    const PackSystem& pack = Obj_DB(app_).pack;
    // A serial number that is not all digits is shown as an empty box.
    serial_number_->setText(is_digits(pack.SysSerialNumber) ? pack.SysSerialNumber : QString());
    first_insert_->setText(stamp_text(pack.SysPackInsert));
    last_record_->setText(stamp_text(pack.SysPackLastWrite));
    database_read_->setText(stamp_text(pack.SysDBWriteDate));
}

// With an insertion stamp the range runs from that day to the last recorded one. With both stamps
// blank it is today alone. If only the insertion stamp is blank, the date boxes keep what they
// hold.
void frmPack_Read::propose_range()
{
    const PackSystem& pack = Obj_DB(app_).pack;
    // The first six characters decide whether a stamp is blank; the rest of it is not looked at.
    if (!is_blank_stamp(pack.SysPackInsert.left(6))) {
        first_day_->set_date(stamp_day(pack.SysPackInsert));
        last_day_->set_date(stamp_day(pack.SysPackLastWrite));
    } else if (is_blank_stamp(pack.SysPackLastWrite.left(6))) {
        first_day_->set_date(QDate::currentDate());
        last_day_->set_date(QDate::currentDate());
    }
}

void frmPack_Read::read_new_days()
{
    if (!require_reader(app_))
        return;
    const PackResult result = with_pack(app_, Pack_Reads, progress_);
    // Shown again whatever the result, and before its message, so that the boxes match the pack
    // data as the read left it.
    show_system_page();
    show_result(app_, result);
}

void frmPack_Read::read_range()
{
    // Asked again although Form_Load has asked, because the window stays open when no reader was
    // found.
    if (!require_reader(app_))
        return;
    // Checked before anything is stored, so a refused range leaves the one in Obj_IO as it was.
    if (const auto objection = range_objection(first_day_->ymd6(), last_day_->ymd6(), Obj_DB(app_).pack))
        return app_.dialogs().say(*objection);
    // Pack_Select is given no dates, so both must be set before the call. They are YYMMDD texts: 5
    // March 2024 is 240305.
    Obj_IO(app_).m_Sel_SDate = first_day_->ymd6();
    Obj_IO(app_).m_Sel_EDate = last_day_->ymd6();
    Pack_Select(app_, PackCommand::ReadRange);
}

} // namespace fenro
