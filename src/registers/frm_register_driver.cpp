/*
 * Describes the table S_D2 to RegisterWindow: six text boxes with their field numbers, three of
 * them also listed as columns, go into one build call.
 */
#include "registers/frm_register_driver.h"

#include "texts/standard.h"

namespace fenro {

frmRegister_Driver::frmRegister_Driver(Program& app) : RegisterWindow(app, "frmRegister_Driver", Text::DriverManagement)
{
    fix_frame();
    // The name is demanded of a new driver only: may_be_cleared lets an existing driver be stored
    // without one.
    const std::vector<Entry> entries = {
        {1, Text::DriverCode, new TextBox("TDBTxt_Car_0", 4)},
        {.field = 2,
         .caption = Text::DriverFullName,
         .box = new TextBox("TDBTxt_Car_1", 10),
         .demand = Text::EnterDriverName,
         .may_be_cleared = true},
        {3, Text::EmployeeNumber, new TextBox("TDBTxt_Car_2", 12)},
        {4, Text::RegistrationNumber, new TextBox("TDBTxt_Car_3", 14)},
        {5, Text::LicenseNumber, new TextBox("TDBTxt_Car_4", 17)},
        {6, Text::Others, new TextBox("TDBTxt_Car_5", 13)},
    };
    build({
        .table = {"S_D2"},
        .load_location = 1036,
        .button_location = 1037,
        .columns = {{1, Text::DriverCode}, {2, Text::DriverFullName}, {3, Text::EmployeeNumber}},
        .entries = entries,
    });
}

} // namespace fenro
