/*
 * Runs the common part of the report windows. A new date, route or report option reloads the grid,
 * and the grid and the two code boxes keep each other in step through `pair_key`. A preview checks
 * the input, looks up its scope, stores the selection and only then lets the subclass make the
 * report. What differs between reports comes from the subclass through `needs`, `set_up_for` and
 * `make_report`, so none of this may run before the subclass is constructed; `Form_Load` sets it
 * going.
 */
#include "analysis/selection_window.h"

#include "platform/widgets/boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"

namespace fenro {
namespace {

constexpr int load_location = 1060;
constexpr int build_location = 1062;
constexpr int reload_location = 1071;

constexpr int code_length = 4;
constexpr const char* preview_output = "Crystal Report";
constexpr const char* workbook_output = "Excel";

// Both the rows of the grid and the typed codes are turned into keys here, so that one can be
// found by the other. The slash keeps pairs such as 1 with 23 and 12 with 3 apart.
QString pair_key(const QString& car, const QString& driver)
{
    return car + '/' + driver;
}

} // namespace

SelectionWindow::SelectionWindow(Program& app, const ControlNames& names, const QString& title)
    : ChildWindow(app, names.window, title), begin_date_(new DateBox("TDBDate1_0")),
      end_date_(new DateBox("TDBDate1_1")), car_code_(new TextBox(names.car_box, code_length)),
      driver_code_(new TextBox(names.driver_box, code_length)), route_(new ChoiceBox("Combo2", {all_routes})),
      output_(new ChoiceBox("Combo1", {preview_output, workbook_output})),
      grid_(new TextGrid("TDBGrid1", {Text::CarCode, Text::DriverCode, Text::RangeStartDate})),
      options_(new QButtonGroup(this)), preview_index_(names.preview_index)
{
    for (DateBox* box : {begin_date_, end_date_}) {
        // Set before the signal is connected: a change would lead to `reload_grid`, which calls
        // the pure virtual `needs`, and that has no body yet while this constructor runs.
        box->set_date(QDate::currentDate());
        on(box, &DateBox::changed, &SelectionWindow::TDBDate1_Change);
    }
    for (TextBox* box : {car_code_, driver_code_}) {
        box->setAlignment(Qt::AlignCenter);
        // Qt emits `textEdited` for typing only, so the codes that `TDBGrid1_OnRowChange` writes
        // into the boxes do not come back here.
        on(box, &QLineEdit::textEdited, &SelectionWindow::select_row_of_codes);
    }
    // A typed route counts from the next reload, and is taken as it stands, like a listed one.
    route_->accept_typed_text();
    on(route_, &QComboBox::activated, &SelectionWindow::Combo2_Click);
    on(grid_, &TextGrid::current_row_changed, &SelectionWindow::TDBGrid1_OnRowChange);
    on(options_, &QButtonGroup::idClicked, &SelectionWindow::Opt_Report_Type_Click);
}

QRadioButton* SelectionWindow::make_option(int kind, const QString& caption)
{
    auto* option = option_button(QString("Opt_Report_Type_%1").arg(kind), caption);
    // Asked before the option joins the group, so that the list is empty for the first one alone.
    option->setChecked(options_->buttons().isEmpty());
    options_->addButton(option, kind);
    return option;
}

QHBoxLayout* SelectionWindow::make_button_bar()
{
    const auto button = [this](int index, Icon picture, TextId caption) {
        auto* made = new PictureButton(QString("Command1_%1").arg(index), picture, caption);
        on_click(made, [this, index] { Command1_Click(index); });
        return made;
    };
    return row({stretch, button(preview_index_, Icon::Preview, Text::Preview),
                button(preview_index_ + 1, Icon::Exit, Text::Exit)});
}

void SelectionWindow::order_selection_tabs()
{
    order_tabs(this);
    // Tab picks a row as it enters the grid, so it must get there before the codes are typed.
    setTabOrder(end_date_, grid_);
}

void SelectionWindow::Form_Load()
{
    // The routes come first, because setting up the option reloads the grid with the route that
    // the box then shows.
    app_.attempt(load_location, [this] { route_->set_items(route_choices(app_.database())); });
    // Report_Kind may hold a report of another window, for which there is no button here; the
    // marked option then stands.
    Option_Button_Change(options_->button(app_.Report_Kind) ? app_.Report_Kind : marked_kind());
}

void SelectionWindow::Option_Button_Change(int kind)
{
    QAbstractButton* option = options_->button(kind);
    if (!option)
        return;
    // The kind and the mark are set before the two calls below, since `needs` answers for the
    // marked report.
    app_.Report_Kind = kind;
    option->setChecked(true);
    set_up_for(kind);
    reload_grid();
}

void SelectionWindow::reload_grid()
{
    // Cleared ahead of the query, so that a failure leaves no rows of the former period or route.
    grid_->clear_rows();
    app_.attempt(reload_location, [this] {
        const ReportPeriod period = input().period;
        const QString route = route_->currentText();
        // A report without an end date lists by the first date alone.
        const QList<QStringList> rows = needs().end_date ? list_recorded_pairs(app_.database(), period, route)
                                                         : list_days_started(app_.database(), period.begin, route);
        QStringList keys;
        for (const QStringList& cells : rows)
            keys << pair_key(cells[0], cells[1]);
        grid_->set_rows(rows, keys);
        // The codes in the boxes outlast a reload, so their row is looked up among the new ones.
        select_row_of_codes();
    });
}

void SelectionWindow::TDBGrid1_OnRowChange(int row)
{
    car_code_->setText(grid_->text(row, 0));
    driver_code_->setText(grid_->text(row, 1));
}

void SelectionWindow::select_row_of_codes()
{
    grid_->set_current_row(grid_->find_key(pair_key(car_code_->text(), driver_code_->text())));
}

void SelectionWindow::Command1_Click(int index)
{
    if (index != preview_index_) {
        close();
        return;
    }
    // After a failure the codes stay, to be corrected.
    const auto work = [this] { preview(); };
    if (app_.attempt(build_location, work, Text::WrongCarAndDriver)) {
        car_code_->clear();
        driver_code_->clear();
        grid_->set_current_row(-1);
    }
}

void SelectionWindow::preview()
{
    // An objection ends the preview before the database is asked and before Obj_Report changes.
    if (const std::optional<Message> objection = objection_to(input(), needs())) {
        app_.dialogs().show(*objection);
        return;
    }
    const ReportScope scope = look_up_scope(app_.database(), input(), needs());
    if (needs().car)
        report_speed_limit(scope.car, app_.criteria()); // before anything is built or shown
    app_.Obj_Report = scope.selection();
    make_report(scope);
}

bool SelectionWindow::wants_workbook() const
{
    return output_->currentText() == workbook_output;
}

ReportInput SelectionWindow::input() const
{
    // An empty date box gives an invalid QDate, as `reload_grid` also takes the input without
    // checking it first.
    return {car_code_->text(),
            driver_code_->text(),
            {begin_date_->date().value_or(QDate()), end_date_->date().value_or(QDate())}};
}

} // namespace fenro
