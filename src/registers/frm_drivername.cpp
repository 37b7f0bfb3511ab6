/*
 * Lets the user list a car's days of a month, edit who drove the day and night shifts, and save
 * the result. Rows come from the database through list_month or from the entry panel, and the grid
 * holds them until Command1_Click collects them with assignments and passes them to assign_shifts.
 * Adding, removing and clearing rows therefore change only the grid. Both the listing and the save
 * run inside app_.attempt.
 */
#include "registers/frm_drivername.h"

#include "common/digit_texts.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "registers/entry.h"
#include "texts/registers.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

namespace fenro {
namespace {

// The order matches the grid's headings and the cells that append writes; a change to one must be
// made in all.
enum GridColumn { CarColumn, FirstDayColumn, LastDayColumn, DayShiftColumn, NightShiftColumn };

ColumnCombo* typed_list(const QString& name, const QString& caption)
{
    auto* list = new ColumnCombo(name, {caption});
    list->accept_typed_text();
    return list;
}

// A text that makes no valid date gives the present day, so the box is not left empty.
void show_day_or_today(DateBox& box, const QString& day)
{
    const QDate date = Text_To_Date(day);
    box.set_date(date.isValid() ? date : QDate::currentDate());
}

} // namespace

Frm_drivername::Frm_drivername(Program& app) : ChildWindow(app, "Frm_drivername", Text::DailyDriverInput)
{
    fix_frame();
    grid_ = new TextGrid("VSFlexGrid1",
                         {Text::CarCode, Text::StartDay, Text::EndDay, Text::DayShiftDriver, Text::NightShiftDriver});
    grid_->set_editable(DayShiftColumn);
    grid_->set_editable(NightShiftColumn);

    setLayout(column({make_selection_bar(), {row({{grid_, 1}, make_entry_panel()}), 1}, make_button_bar()}));
    order_tabs(this);
    prefer_size(900, 480);
}

QLayout* Frm_drivername::make_selection_bar()
{
    const QDate today = QDate::currentDate();
    car_ = typed_list("TDBCombo4", Text::CarCode);
    year_ = new ChoiceBox("Combo2");
    year_->offer_numbers(today.year(), today.year() + 11, today.year());
    month_ = new ChoiceBox("Combo1");
    month_->offer_numbers(1, 12, today.month());
    // Choosing a car searches at once, by the same handler as the search button.
    on(car_, &ColumnCombo::chosen, &Frm_drivername::SSCommand4_Click);
    return row({Text::CarCode, car_, Text::Year, year_, Text::Month, month_,
                make_button("SSCommand4", Icon::Search, Text::Statistics, &Frm_drivername::SSCommand4_Click), stretch});
}

QWidget* Frm_drivername::make_entry_panel()
{
    first_day_ = new DateBox("TDBDate1");
    last_day_ = new DateBox("TDBDate2");
    day_shift_ = typed_list("TDBCombo1", Text::DriverName);
    night_shift_ = typed_list("TDBCombo2", Text::DriverName);
    QLayout* entries = form({{Text::StartDay, first_day_},
                             {Text::EndDay, last_day_},
                             {Text::DayShiftDriver, day_shift_},
                             {Text::NightShiftDriver, night_shift_}});
    QLayout* buttons = row({
        make_button("SSCommand1", Icon::New, Text::Register, &Frm_drivername::SSCommand1_Click),
        make_button("SSCommand2", Icon::Cancel, Text::Cancel, &Frm_drivername::SSCommand2_Click),
        make_button("SSCommand3", Icon::Delete, Text::Delete, &Frm_drivername::SSCommand3_Click),
    });
    return group({}, column({entries, stretch, buttons}));
}

QLayout* Frm_drivername::make_button_bar()
{
    return row({
        stretch,
        make_button("Command1", Icon::Save, Text::Save, &Frm_drivername::Command1_Click),
        make_button("Command2", Icon::Cancel, Text::Cancel, &Frm_drivername::Command2_Click),
        exit_button("Command3"),
    });
}

QWidget* Frm_drivername::make_button(const QString& name, Icon picture, const QString& caption,
                                     void (Frm_drivername::*handler)())
{
    auto* button = new PictureButton(name, picture, caption);
    on_click(button, handler);
    return button;
}

// Only the cars are offered at first. The two driver lists are filled by list_month once it finds
// days; until then names can be typed.
void Frm_drivername::Form_Load()
{
    first_day_->set_date(QDate::currentDate());
    last_day_->set_date(QDate::currentDate());
    car_->set_codes(car_codes(app_.database()));
}

void Frm_drivername::SSCommand1_Click()
{
    // Without its first day, a row would overwrite the names of all the car's earlier days.
    for (DateBox* box : {first_day_, last_day_}) {
        if (!box->date()) {
            box->setFocus();
            app_.dialogs().inform(Text::InvalidDateOrTime);
            return;
        }
    }
    // No day key is given, unlike for the rows that list_month adds. The shift names are not
    // checked and may be empty.
    append({car_->text(), first_day_->ymd6(), last_day_->ymd6(), day_shift_->text(), night_shift_->text()});
    grid_->scrollToBottom();
}

void Frm_drivername::SSCommand2_Click()
{
    day_shift_->set_text({});
    night_shift_->set_text({});
}

void Frm_drivername::SSCommand3_Click()
{
    grid_->remove_row(grid_->current_row());
}

void Frm_drivername::SSCommand4_Click()
{
    app_.attempt(1010, [&] { list_month(); });
}

void Frm_drivername::Command1_Click()
{
    // Takes over a cell that is still being edited, whose new text would otherwise be missing from
    // the rows read below.
    grid_->commit_edit();
    if (grid_->row_count() == 0)
        return;
    // Every row is passed on, changed or not, and success is reported only if attempt returns
    // true.
    if (app_.attempt(
            unnumbered_location, [&] { assign_shifts(app_.database(), assignments()); }, Text::SaveFailed))
        app_.dialogs().say(Text::OperationSuccess);
}

void Frm_drivername::Command2_Click()
{
    grid_->clear_rows();
}

void Frm_drivername::list_month()
{
    const QString month = Pad_Two(year_->currentText()) + Pad_Two(month_->currentText());
    // The query comes before the grid is cleared, so the old rows stay if it throws.
    const std::vector<ShiftAssignment> days = shifts_of_month(app_.database(), car_->text(), month);
    grid_->clear_rows();
    // A month without days leaves the grid empty but the dates and driver lists as they were.
    if (days.empty())
        return;

    show_day_or_today(*first_day_, days.front().first_day);
    // This takes the first day of the last row, so the two boxes span the listed rows, provided
    // that these come in date order.
    show_day_or_today(*last_day_, days.back().first_day);
    const QStringList names = shift_driver_names(app_.database());
    day_shift_->set_codes(names);
    night_shift_->set_codes(names);
    for (const ShiftAssignment& day : days)
        append(day);
}

void Frm_drivername::append(const ShiftAssignment& assignment)
{
    // The binding names each member in order, so a new member of ShiftAssignment stops this from
    // compiling. The key is kept with the row, not in a cell.
    const auto& [car, first_day, last_day, day_shift, night_shift, day_key] = assignment;
    grid_->append_row({car, first_day, last_day, day_shift, night_shift}, day_key);
}

// Undoes append: the cells and the key return in the member order of ShiftAssignment.
std::vector<ShiftAssignment> Frm_drivername::assignments() const
{
    std::vector<ShiftAssignment> rows;
    for (int row = 0; row < grid_->row_count(); ++row) {
        const QStringList cells = grid_->row_texts(row);
        rows.push_back({cells[CarColumn], cells[FirstDayColumn], cells[LastDayColumn], cells[DayShiftColumn],
                        cells[NightShiftColumn], grid_->key(row)});
    }
    return rows;
}

} // namespace fenro
