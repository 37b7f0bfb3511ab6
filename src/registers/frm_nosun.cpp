/*
 * Groups cars into routes with two lists, one to choose cars from and one for the cars of a route.
 * A route is looked up first, which fills its list and enables Edit; editing_ then decides what
 * the two shared buttons do, Edit or Save and Delete or Cancel. Cars moved into the route wait in
 * the list until Route_Save, while Route_Car_Remove takes cars out in the database at once.
 * Removals go by listed_route_, not by the text in the drop-down.
 */
#include "registers/frm_nosun.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/layout.h"
#include "registers/routes.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

#include <QCompleter>
#include <QRadioButton>

#include <algorithm>
#include <functional>

namespace fenro {

frm_Nosun::frm_Nosun(Program& app)
    : ChildWindow(app, "frm_Nosun", Text::RouteManagement), route_(new ColumnCombo("TDBCombo1", {Text::RouteNumber})),
      look_up_(new PictureButton("Command5", Icon::Search, Text::Statistics)), all_cars_(new CarListBox("List1")),
      route_cars_(new CarListBox("List2")), movers_(make_movers()), speed_(new TextBox("TDBText2")),
      edit_or_save_(new PictureButton("Command2", Icon::Edit, Text::Edit)),
      delete_or_cancel_(new PictureButton("Command3", Icon::Delete, Text::DeleteRoute))
{
    fix_frame();
    route_->accept_typed_text();
    route_->setMinimumContentsLength(12);
    // Completions are only offered: completing in the box would turn a new route "10" into the listed "101".
    route_->setCompleter(new QCompleter(route_->model(), route_));
    auto* exit = exit_button("Command4");

    setLayout(column({
        row({Text::RouteNumber, route_, look_up_, stretch}),
        {row({{group(Text::CarCode, column({all_cars_, make_filters()})), 1},
              movers_,
              {group(Text::RouteNumber, column({route_cars_, row({Text::StandardSpeed, {speed_, 1}, "Km/h"})})), 1}}),
         1},
        row({stretch, edit_or_save_, delete_or_cancel_, exit}),
    }));
    order_tabs(this);
    prefer_size(640, 440);

    on_click(look_up_, &frm_Nosun::Command5_Click);
    on_click(edit_or_save_, &frm_Nosun::Command2_Click);
    on_click(delete_or_cancel_, &frm_Nosun::Command3_Click);
    on(all_cars_, &QListWidget::itemDoubleClicked, &frm_Nosun::List1_DblClick);
    on(all_cars_, &QListWidget::itemClicked, [this] { route_cars_->deselect_current(); });
    on(route_cars_, &QListWidget::itemClicked, [this] { all_cars_->deselect_current(); });
}

QLayout* frm_Nosun::make_filters()
{
    const auto option = [this](Filter filter, const QString& caption) {
        auto* button = option_button("Option1_" + QString::number(filter), caption);
        on_click(button, [this, filter] { Option1_Click(filter); });
        return button;
    };
    return row({option(AllCars, Text::AllCars), option(CarsWithoutRoute, Text::UnassignedCars), stretch});
}

// Runs in the constructor's initializer list, before speed_ and the members declared after it are
// set, so it may connect handlers but must not read those members.
QWidget* frm_Nosun::make_movers()
{
    const auto mover = [this](const QString& name, const QString& caption, void (frm_Nosun::*handler)()) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->setAutoDefault(true); // so that Enter presses it
        on_click(button, handler);
        return button;
    };
    return panel("movers", column({
                               stretch,
                               mover("SSCommand1", ">", &frm_Nosun::SSCommand1_Click),
                               mover("SSCommand2", ">>", &frm_Nosun::SSCommand2_Click),
                               mover("SSCommand3", "<", &frm_Nosun::SSCommand3_Click),
                               mover("SSCommand4", "<<", &frm_Nosun::SSCommand4_Click),
                               stretch,
                           }));
}

void frm_Nosun::Form_Load()
{
    Edit_Mode_Set(false);
    // Edit stays off until Command5_Click has looked up a route.
    edit_or_save_->setEnabled(false);
    speed_->setText(usual_route_speed);
    route_->set_codes(route_numbers(app_.database()));
    Option1_Click(AllCars);
}

// Only Edit asks for a route: Save writes the text as it stands, and an empty one takes the cars out of every route.
void frm_Nosun::Command2_Click()
{
    if (!editing_) {
        if (require_route())
            Edit_Mode_Set(true);
    } else if (Route_Save()) {
        Edit_Mode_Set(false);
        app_.dialogs().inform(Text::Saved);
    }
}

void frm_Nosun::Command3_Click()
{
    if (editing_) {
        all_cars_->clearSelection();
        Edit_Mode_Set(false);
    } else if (!route_->text().isEmpty()) {
        delete_route(app_.database(), route_->text());
        route_->set_text({});
        // This also forgets listed_route_, so that later removals do not name the deleted route.
        Route_List_Clear();
    }
}

void frm_Nosun::Command5_Click()
{
    if (route_->text().isEmpty())
        return;
    route_cars_->set_codes(cars_of_route(app_.database(), route_->text()));
    listed_route_ = route_->text();
    // A route without a stored speed leaves the box as it is: if it shows 80, 80 stays.
    speed_->setText(route_speed(app_.database(), listed_route_).value_or(speed_->text()));
    route_->set_codes(route_numbers(app_.database()));
    edit_or_save_->setEnabled(true);
}

// Reads the list from the database again, so cars that were moved into the route but not yet saved
// can show up in it again.
void frm_Nosun::Option1_Click(Filter filter)
{
    all_cars_->set_codes(filter == AllCars ? car_codes(app_.database()) : cars_of_route(app_.database(), ""));
}

// Unlike the > button, a double click leaves the car in the list it came from, and it reports a
// car that the route already has.
void frm_Nosun::List1_DblClick(const QListWidgetItem* car)
{
    if (route_cars_->codes().contains(car->text()))
        app_.dialogs().say(car->text() + Text::IsIdenticalCarCode.str());
    else
        route_cars_->add(car->text());
}

void frm_Nosun::SSCommand1_Click()
{
    move_into_route(all_cars_->selected_codes());
}

// Takes the cars that are listed, so the filter decides: with only the unassigned cars shown, cars
// of other routes are not moved.
void frm_Nosun::SSCommand2_Click()
{
    move_into_route(all_cars_->codes());
}

void frm_Nosun::SSCommand3_Click()
{
    Route_Car_Remove(route_cars_->selected_codes());
}

void frm_Nosun::SSCommand4_Click()
{
    const QStringList cars = route_cars_->codes();
    // This must be asked before the removal, which adds the cars to all_cars_. If that list was
    // empty and 0001 and 0002 go back, the message names 0002.
    const bool refills_list = all_cars_->count() == 0 && !cars.isEmpty();
    Route_Car_Remove(cars);
    if (refills_list)
        app_.dialogs().say(cars.last());
}

void frm_Nosun::Edit_Mode_Set(bool editing)
{
    editing_ = editing;
    edit_or_save_->set_face(editing ? Icon::Save : Icon::Edit, editing ? Text::Save : Text::Edit);
    delete_or_cancel_->set_face(editing ? Icon::Cancel : Icon::Delete, editing ? Text::Cancel : Text::DeleteRoute);
    // Looking up is locked while editing, since it would replace the cars gathered so far. The
    // drop-down is not locked here, so the route can be given another number before it is saved.
    look_up_->setEnabled(!editing);
    all_cars_->setEnabled(editing);
    movers_->setEnabled(editing);
    speed_->setEnabled(editing);
    // Cancel turns into a button that deletes without asking, so it must not keep the focus.
    (editing ? static_cast<QWidget*>(speed_) : route_)->setFocus(Qt::TabFocusReason);
}

// True only if the route was stored. An entry that is refused gets the focus, and nothing is
// written.
bool frm_Nosun::Route_Save()
{
    if (route_cars_->count() == 0) {
        route_->setFocus();
        app_.dialogs().inform(Text::EnterCode);
        return false;
    }
    // Zero is accepted; a negative speed or a text that gives no number is refused.
    const std::optional<double> speed = to_number(speed_->text());
    if (!speed || *speed < 0) {
        speed_->setFocus(Qt::TabFocusReason);
        app_.dialogs().say(Text::EnterStandardSpeed);
        return false;
    }
    const auto store = [&] {
        assign_route(app_.database(), route_cars_->codes(), route_->text(), number_text(*speed));
        // Set only once assign_route has returned, so a save that throws leaves the earlier route
        // in force for removals.
        listed_route_ = route_->text();
    };
    if (trap(unnumbered_location, store))
        return true;
    app_.dialogs().say(Text::SaveFailed);
    return false;
}

void frm_Nosun::Route_List_Clear()
{
    route_cars_->clear();
    listed_route_.clear();
}

void frm_Nosun::Route_Car_Remove(const QStringList& cars)
{
    // The database comes first: if it throws, both lists still show the cars where they were.
    leave_route(app_.database(), cars, listed_route_);
    for (const QString& car : cars) {
        route_cars_->remove(car);
        all_cars_->add(car);
    }
}

// A car leaves all_cars_ even if the route holds it already, but is_same_car keeps it from being
// added twice.
void frm_Nosun::move_into_route(const QStringList& cars)
{
    for (const QString& car : cars) {
        all_cars_->remove(car);
        if (std::ranges::none_of(route_cars_->codes(), std::bind_front(is_same_car, car)))
            route_cars_->add(car);
    }
}

bool frm_Nosun::require_route()
{
    if (!route_->text().isEmpty())
        return true;
    app_.dialogs().inform(Text::ChooseRouteToEdit);
    route_->setFocus();
    return false;
}

} // namespace fenro
