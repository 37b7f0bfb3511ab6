/*
 * Describes the table S_D1 to RegisterWindow: the constructor makes the boxes with their field
 * numbers, starting values and one conversion, and passes them to build with the list columns.
 */
#include "registers/frm_register_car.h"

#include "common/numbers.h"
#include "texts/standard.h"

namespace fenro {
namespace {

// A rate that gives no number or is not above zero is stored as "3.0"; "8.5" is stored as it
// stands.
QString stored_fuel_rate(const QString& km_per_litre)
{
    return fuel_rate(km_per_litre).value_or(0) > 0 ? km_per_litre : "3.0";
}

} // namespace

frmRegister_Car::frmRegister_Car(Program& app) : RegisterWindow(app, "frmRegister_Car", Text::CarManagement)
{
    fix_frame();
    // For the standard speed, a new car starts with 80, whereas a stored car with an empty field
    // is shown with 0.
    const std::vector<Entry> entries = {
        {1, Text::CarCode, new TextBox("TDBTxt_Car_0", 4)},
        {2, Text::ManagementNumber, new TextBox("TDBTxt_Car_1", 12)},
        {.field = 3, .caption = Text::VehicleNumber, .box = new TextBox("Text1"), .enter_moves_on = false},
        {.field = 10,
         .caption = Text::FuelExpense,
         .box = new NumberBox("TDBNum_Car_3", 4, 1),
         .initial = "3",
         .if_absent = "3",
         .to_stored = stored_fuel_rate},
        {4, Text::CarDeliveryDate, new DateBox("TDBDate1"), Entry::now, Entry::now},
        {6, Text::VehicleKind, new TextBox("TDBTxt_Car_4", 12)},
        {22, Text::RouteNumber, new TextBox("TDBTxt_Car_3", 10)},
        {23, Text::StandardSpeed, new NumberBox("TDBNum_Car_2", 5), "80", "0", "Km/h"},
    };
    build({
        .table = {"S_D1"},
        .load_location = 1034,
        .button_location = 1035,
        .columns = {{1, Text::CarCode}, {2, Text::ManagementNumber}, {3, Text::VehicleNumber}},
        .entries = entries,
        .duplicate_icon = MessageIcon::Information,
    });
}

} // namespace fenro
