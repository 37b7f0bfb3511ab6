#include "registers/register_window.h"

#include "platform/widgets/keys.h"
#include "platform/widgets/layout.h"
#include "texts/registers.h"
#include "texts/standard.h"

#include <algorithm>

namespace fenro {
namespace {

constexpr QColor open_key_colour{0xff, 0xff, 0xc0};
constexpr QColor locked_key_colour{0xff, 0xc0, 0xc0};

} // namespace

void RegisterWindow::build(RegisterScheme scheme)
{
    scheme_ = std::move(scheme);
    setLayout(row({{list_part(), 1}, group(scheme_.entries_title, entry_part()), button_part()}));
    order_tabs(this);
    prefer_size(820, 380);

    if (!scheme_.enter_moves_on)
        return;
    for (const Entry& entry : scheme_.entries)
        if (entry.enter_moves_on)
            enter_moves_on(entry.widget());
    if (scheme_.listed_date)
        enter_moves_on(scheme_.listed_date->widget());
}

QLayout* RegisterWindow::list_part()
{
    QStringList captions;
    for (const ListColumn& column : scheme_.columns)
        captions << column.caption;
    list_ = new TextGrid("TDBGrid1", captions);
    for (int number = 0; const ListColumn& column : scheme_.columns)
        list_->set_alignment(number++, column.alignment);
    on(list_, &TextGrid::current_row_changed, &RegisterWindow::TDBGrid1_OnRowChange);
    on(list_, &TextGrid::cell_activated, &RegisterWindow::row_clicked);

    std::vector<Placed> members;
    if (!scheme_.list_title.isEmpty())
        members.push_back(heading("list_title", scheme_.list_title));
    if (const auto& date = scheme_.listed_date) {
        date->set_text(Entry::now);
        on(std::get<DateBox*>(date->box), &DateBox::changed, &RegisterWindow::Date_Rows_Load);
        members.push_back(row({date->caption, date->widget(), stretch}));
    }
    members.push_back({list_, 1});
    return column(members);
}

QLayout* RegisterWindow::entry_part() const
{
    if (scheme_.arrangement)
        return scheme_.arrangement;
    std::vector<FormField> fields;
    for (const Entry& entry : scheme_.entries)
        fields.push_back(
            {entry.caption, entry.unit.isEmpty() ? Placed(entry.widget()) : row({{entry.widget(), 1}, entry.unit})});
    return form(fields);
}

QLayout* RegisterWindow::button_part()
{
    new_ = make_button(NewButton, Icon::New, Text::Register);
    edit_or_save_ = make_button(EditOrSave, Icon::Edit, Text::Edit);
    delete_or_cancel_ = make_button(DeleteOrCancel, Icon::Delete, Text::Delete);
    exit_ = make_button(ExitButton, Icon::Exit, Text::Exit);

    std::vector<Placed> members = {new_, edit_or_save_, delete_or_cancel_, stretch};
    members.insert(members.end(), scheme_.extra_buttons.begin(), scheme_.extra_buttons.end());
    members.push_back(exit_);
    return column(members);
}

PictureButton* RegisterWindow::make_button(Button button, Icon picture, const QString& caption)
{
    auto* made = new PictureButton("Command1_" + QString::number(button), picture, caption);
    on_click(made, [this, button] { app_.attempt(scheme_.button_location, [&] { Command1_Click(button); }); });
    return made;
}

void RegisterWindow::Form_Load()
{
    ButtonState();
    opening_ = true;
    app_.attempt(scheme_.load_location, [&] {
        load_choices();
        Date_Rows_Load();
    });
    opening_ = false;
}

void RegisterWindow::Date_Rows_Load()
{
    const QString date = scheme_.listed_date ? scheme_.listed_date->stored_value().value_or("") : QString();
    QList<QStringList> rows;
    QStringList keys;
    for (const Record& record : scheme_.table.rows(app_.database(), date)) {
        rows << cells_of(record);
        keys << record.key();
    }
    list_->set_rows(rows, keys);
    list_->set_current_row(0);
    if ((rows.isEmpty() || (opening_ && !scheme_.opening_shows_row)) && state_ == State::Browse)
        Field_Clear();
    ButtonState();
}

void RegisterWindow::TDBGrid1_OnRowChange()
{
    if (state_ != State::New && !(opening_ && !scheme_.opening_shows_row))
        Grid_To_Field();
}

// A click on the row that is current already copies it only while the boxes show no row, as after an opening that
// fills none.
void RegisterWindow::row_clicked()
{
    if (state_ != State::New && shown_key_.isEmpty())
        Grid_To_Field();
}

void RegisterWindow::Command1_Click(Button button)
{
    const bool browsing = state_ == State::Browse;
    switch (button) {
    case NewButton:
        Field_Clear();
        begin(State::New);
        break;
    case EditOrSave:
        if (browsing) {
            // The boxes keep what they show, typed while browsing or not. A locked key box names the row that
            // Save overwrites, since its text is not stored.
            if (scheme_.has_key_box && first_entry().field == key_field && list_->current_row() >= 0)
                first_entry().show_stored(current_key());
            begin(State::Edit);
        } else {
            save();
        }
        break;
    case DeleteOrCancel:
        if (browsing)
            app_.dialogs().inform(Record_Delete());
        else
            cancel();
        break;
    case ExitButton:
        before_exit();
        close();
        break;
    }
}

void RegisterWindow::begin(State state)
{
    state_ = state;
    kept_key_ = current_key();
    ButtonState();
    const bool first_is_locked = !first_entry().widget()->isEnabled();
    scheme_.entries.at(first_is_locked ? 1 : 0).widget()->setFocus(Qt::TabFocusReason);
}

void RegisterWindow::save()
{
    if (!Record_Save())
        return;
    state_ = State::Browse;
    Grid_To_Field();
    ButtonState();
    app_.dialogs().inform(Text::Saved);
}

void RegisterWindow::cancel()
{
    if (!scheme_.adds_only && list_->row_count() > 0) {
        list_->set_current_row(std::max(0, list_->find_key(kept_key_)));
        Grid_To_Field();
    }
    state_ = State::Browse;
    ButtonState();
}

void RegisterWindow::ButtonState()
{
    const bool browsing = state_ == State::Browse;
    const bool may_change_row = !scheme_.adds_only && list_->current_row() >= 0;
    const QWidget* focused = focusWidget();

    new_->setEnabled(browsing);
    edit_or_save_->setEnabled(may_change_row || state_ == State::New);
    delete_or_cancel_->setEnabled(may_change_row || !browsing);
    exit_->setEnabled(browsing || !scheme_.adds_only);
    // Left to itself, the focus would pass from a disabled button to Exit.
    if (browsing && focused && !focused->isEnabled())
        new_->setFocus();

    const bool saves = !browsing || scheme_.adds_only;
    edit_or_save_->set_face(saves ? Icon::Save : Icon::Edit, saves ? Text::Save : Text::Edit);
    delete_or_cancel_->set_face(saves ? Icon::Cancel : Icon::Delete, saves ? Text::Cancel : Text::Delete);

    if (scheme_.has_key_box) {
        first_entry().widget()->setEnabled(state_ != State::Edit);
        set_back_colour(first_entry().widget(), state_ == State::Edit ? locked_key_colour : open_key_colour);
    }
}

void RegisterWindow::Field_Clear()
{
    for (const Entry& entry : scheme_.entries)
        if (entry.initial)
            entry.set_text(*entry.initial);
}

// The row is read anew, since an import or another window may have changed it.
void RegisterWindow::Grid_To_Field()
{
    const std::optional<Record> record = scheme_.table.find(app_.database(), current_key());
    if (record)
        list_->set_row_texts(list_->current_row(), cells_of(*record));
    shown_key_ = record ? record->key() : QString();
    shown_texts_.clear();
    for (const Entry& entry : scheme_.entries) {
        entry.show_stored(record ? record->text(entry.field) : QString());
        shown_texts_ << entry.text();
    }
}

bool RegisterWindow::is_touched(std::size_t entry) const
{
    return scheme_.entries[entry].was_typed_in() || scheme_.entries[entry].text() != shown_texts_.value(entry);
}

// A box may show a stand-in, or a rounded or shortened value, so an edit takes only what the user touched.
Record RegisterWindow::entered_record() const
{
    Record record;
    for (std::size_t number = 0; number < scheme_.entries.size(); ++number)
        if (state_ == State::New || is_touched(number))
            record.set(scheme_.entries[number].field, scheme_.entries[number].stored_value());
    return record;
}

QString RegisterWindow::entered_key() const
{
    Record record;
    for (const Entry& entry : scheme_.entries)
        record.set(entry.field, entry.stored_value());
    return scheme_.key_of(record);
}

int RegisterWindow::listed_row_by_field(int field) const
{
    const auto entry = std::ranges::find(scheme_.entries, field, &Entry::field);
    const QString wanted = entry == scheme_.entries.end() ? QString() : entry->stored_value().value_or("");
    if (wanted.isEmpty())
        return -1;
    for (int row = 0; row < list_->row_count(); ++row) {
        const std::optional<Record> record = scheme_.table.find(app_.database(), list_->key(row));
        if (record && record->text(field) == wanted)
            return row;
    }
    return -1;
}

std::optional<RegisterWindow::Refusal> RegisterWindow::refusal() const
{
    const bool is_new = state_ == State::New;
    if (is_new && scheme_.has_key_box && first_entry().text().isEmpty())
        return Refusal{first_entry().widget(), {Text::EnterCode, MessageIcon::Information}};
    if (const auto own = objection())
        return own;
    if (is_new && Find_Code(scheme_.key_of(entered_record())))
        return Refusal{first_entry().widget(), {Text::DuplicatedCode, scheme_.duplicate_icon}};

    for (const Entry& entry : scheme_.entries) {
        if (entry.is_unreadable())
            return Refusal{entry.widget(), {Text::InvalidDateOrTime, MessageIcon::Information}};
        if (!entry.demand.isEmpty() && entry.text().isEmpty() && (is_new || !entry.may_be_cleared))
            return Refusal{entry.widget(), {entry.demand, MessageIcon::Information}};
    }
    return std::nullopt;
}

bool RegisterWindow::Find_Code(const QString& key) const
{
    return scheme_.table.find(app_.database(), key).has_value();
}

bool RegisterWindow::Record_Save()
{
    if (const auto refused = refusal()) {
        refused->box->setFocus(Qt::TabFocusReason);
        app_.dialogs().show(refused->message);
        return false;
    }

    const Record record = entered_record();
    const auto store = [&] {
        if (state_ == State::Edit)
            return scheme_.table.change(app_.database(), current_key(), record);
        const QString key = scheme_.key_of(record);
        scheme_.table.add(app_.database(), key, record);
        list_->remove_row(list_->find_key(key)); // a row that was deleted elsewhere may still be listed
        list_->set_current_row(list_->append_row(cells_of(record), key));
    };
    return app_.attempt(scheme_.button_location, store, Text::SaveFailed);
}

TextId RegisterWindow::Record_Delete()
{
    QString key;
    if (const auto field = scheme_.deletes_by_field) {
        // Without a key box, nothing names a row before one was copied into the boxes.
        if (!scheme_.has_key_box && shown_key_.isEmpty())
            return Text::DeleteFailed;
        const int row = listed_row_by_field(*field);
        if (row < 0)
            return Text::NoRowHasTheEnteredKey;
        key = list_->key(row);
    } else if (scheme_.deletes_entered_key) {
        key = entered_key();
        // Asking whether to delete a row that is not there would promise a deletion.
        if (list_->find_key(key) < 0)
            return Text::NoRowHasTheEnteredKey;
    } else {
        const bool key_was_typed = first_entry().field == key_field && is_touched(0);
        key = key_was_typed ? first_entry().text() : current_key();
    }
    if (key.isEmpty() || !app_.dialogs().ask({Text::ConfirmDelete}))
        return Text::DeleteFailed;

    bool deleted = false;
    trap(scheme_.button_location, [&] { deleted = scheme_.table.remove(app_.database(), key); });
    if (!deleted)
        return Text::DeleteFailed;

    list_->remove_row(list_->find_key(key));
    if (list_->row_count() > 0)
        Grid_To_Field();
    else
        Field_Clear();
    ButtonState();
    return Text::Deleted;
}

QStringList RegisterWindow::cells_of(const Record& record) const
{
    QStringList cells;
    for (const ListColumn& column : scheme_.columns)
        cells << (column.from_stored ? column.from_stored(record.text(column.field)) : record.text(column.field));
    return cells;
}

} // namespace fenro
