/*
 * Edits the refuellings of one date as a list of cars and litres, which reaches the database only
 * through the save button. A change of date discards the list and reads it anew with the key of
 * each entry. The two boxes feed the list: their texts are either appended as a new row or, in
 * edit mode, written over the current row. Saving hands over each row, emptied ones included,
 * together with listed_.
 */
#include "fuel/frm_dayfuel_input.h"

#include "fuel/refuelling.h"
#include "fuel/window_parts.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/layout.h"
#include "texts/fuel.h"
#include "texts/standard.h"

namespace fenro {
namespace {

enum Column { CarColumn, LitresColumn };

} // namespace

Frm_dayfuel_input::Frm_dayfuel_input(Program& app)
    : ChildWindow(app, "Frm_dayfuel_input", Text::DailyFuelEconomy),
      register_(new PictureButton("SSCommand1", Icon::New, Text::Register)),
      edit_(new PictureButton("SSCommand2", Icon::Edit, Text::Edit)),
      delete_(new PictureButton("SSCommand3", Icon::Delete, Text::Delete))
{
    fix_frame();
    list_->set_headings({Text::CarCode, Text::Refuelling});
    list_->set_alignment(LitresColumn, Qt::AlignRight);
    list_->set_editable(CarColumn);
    list_->set_editable(LitresColumn);
    auto* save = new PictureButton("Command2", Icon::Save, Text::Save);
    auto* exit = exit_button("Command3");
    auto* entry = column({form({{Text::CarCode, car_}, {Text::Refuelling, litres_}}), row({register_, edit_, delete_}),
                          stretch, row({stretch, save, exit})});
    setLayout(column({row({Text::OperatingDate, date_, stretch}), {row({{list_, 1}, entry}), 1}}));
    order_tabs(this);
    prefer_size(640, 520);

    enter_moves_on(car_);
    // Enter does what the enabled button would: in edit mode it confirms the change, otherwise it
    // appends a row.
    on(litres_, &QLineEdit::returnPressed, [this] { Edit_Mode ? SSCommand2_Click() : SSCommand1_Click(); });
    on(date_, &DateBox::changed, &Frm_dayfuel_input::TDBDate1_Change);
    on(list_, &TextGrid::current_row_changed, &Frm_dayfuel_input::VSFlexGrid1_Click);
    on(list_, &TextGrid::cell_activated, [this](int row, int) { VSFlexGrid1_Click(row); });
    on_click(register_, &Frm_dayfuel_input::SSCommand1_Click);
    on_click(edit_, &Frm_dayfuel_input::SSCommand2_Click);
    on_click(delete_, &Frm_dayfuel_input::SSCommand3_Click);
    on_click(save, &Frm_dayfuel_input::Command2_Click);
}

void Frm_dayfuel_input::Form_Load()
{
    date_->set_date(QDate::currentDate());
}

void Frm_dayfuel_input::TDBDate1_Change()
{
    set_edit_mode(false);
    list_->clear_rows();
    listed_ = refuellings_on(app_.database(), date_->ymd6());
    for (const Refuelling& entry : listed_)
        list_->append_row({entry.car, entry.litres}, entry.key);
}

void Frm_dayfuel_input::VSFlexGrid1_Click(int row)
{
    if (!has_entry(row))
        return;
    car_->setText(list_->text(row, CarColumn));
    litres_->setText(list_->text(row, LitresColumn));
}

void Frm_dayfuel_input::SSCommand1_Click()
{
    if (!check_entry())
        return;
    // Rows added since the last save are not in the database yet, so their keys are passed along.
    // When one car is registered twice before a save, the second call gets the first row's key as
    // taken.
    list_->append_row({car_->text(), litres_->text()},
                      free_day_key(app_.database(), car_->text(), date_->ymd6(), listed_keys()));
    list_->scrollToBottom();
    car_->clear();
    litres_->clear();
    car_->setFocus();
}

void Frm_dayfuel_input::SSCommand2_Click()
{
    if (!Edit_Mode)
        return set_edit_mode(true);
    if (!check_entry())
        return;
    list_->commit_edit();
    // The row is the one current at confirmation, so a row chosen after edit mode began is the one
    // overwritten.
    list_->set_row_texts(list_->current_row(), {car_->text(), litres_->text()});
    set_edit_mode(false);
}

void Frm_dayfuel_input::SSCommand3_Click()
{
    if (Edit_Mode)
        return set_edit_mode(false);
    list_->commit_edit();
    // The row is blanked and not removed, so Command2_Click still passes a line for it to
    // save_refuellings.
    list_->set_row_texts(list_->current_row(), {});
}

void Frm_dayfuel_input::Command2_Click()
{
    list_->commit_edit();
    if (list_->row_count() == 0)
        return;
    if (!date_->date())
        return app_.dialogs().warn(Text::DateError);

    Refuellings entries;
    for (int row = 0; row < list_->row_count(); ++row)
        entries.push_back(
            {list_->text(row, CarColumn), dashed_date(date_->ymd6()), list_->text(row, LitresColumn), list_->key(row)});
    // The pointer lets the save renew listed_ with what it wrote, so a second save without
    // reloading the date starts from there.
    tell_saved(app_.dialogs(), save_refuellings(app_.database(), entries, ReferenceMileage::Keep, &listed_),
               Text::Saved, Text::ChangedEntriesPassedOver);
}

bool Frm_dayfuel_input::check_entry()
{
    // One complaint at a time, the car first. Litres that litres_of cannot read are cleared
    // without a message.
    if (car_->text().isEmpty())
        app_.dialogs().say(Text::EnterCarCode);
    else if (litres_->text().isEmpty())
        app_.dialogs().say(Text::Refuelling.str() + " ! " + Text::NoInputValue.str());
    else if (!litres_of(litres_->text()))
        litres_->clear();
    else
        return true;
    return false;
}

QStringList Frm_dayfuel_input::listed_keys() const
{
    QStringList keys;
    for (int row = 0; row < list_->row_count(); ++row)
        if (has_entry(row))
            keys << list_->key(row);
    return keys;
}

bool Frm_dayfuel_input::has_entry(int row) const
{
    // QString() equals an empty text in Qt, so a row with one blank cell is no entry, just like a
    // row that was deleted.
    return !list_->row_texts(row).contains(QString());
}

void Frm_dayfuel_input::set_edit_mode(bool editing)
{
    Edit_Mode = editing;
    register_->setEnabled(!editing);
    edit_->set_icon(editing ? Icon::Ok : Icon::Edit);
    edit_->set_caption(editing ? Text::Ok : Text::Edit);
    delete_->set_icon(editing ? Icon::Cancel : Icon::Delete);
    delete_->set_caption(editing ? Text::Cancel : Text::Delete);
}

} // namespace fenro
