#include "registers/frm_register_nondrive.h"

#include "texts/standard.h"
#include "tripdb/fleet.h"

namespace fenro {

frmRegister_NonDrive::frmRegister_NonDrive(Program& app)
    : RegisterWindow(app, "frmRegister_NonDrive", Text::NonOperationCodeManagement)
{
    build({
        .table = {non_operation_table()},
        .load_location = 1042,
        .button_location = 1043,
        .columns = {{1, Text::NonOperationCode}, {2, Text::NonOperationName}},
        .list_title = Text::NonOperationCode,
        .entries = {{1, Text::NonOperationCode, new TextBox("TDBTxt_Car_0", 8)},
                    {2, Text::NonOperationName, new TextBox("TDBTxt_Car_1", 20)}},
    });
}

} // namespace fenro
