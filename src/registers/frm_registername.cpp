#include "registers/frm_registername.h"

#include "texts/standard.h"

namespace fenro {

frm_registername::frm_registername(Program& app) : RegisterWindow(app, "frm_registername", Text::DriverNameManagement)
{
    fix_frame();
    const std::vector<Entry> entries = {
        {1, Text::SerialNumber, new TextBox("TDBTxt_Car_0")},
        {.field = 2,
         .caption = Text::DriverFullName,
         .box = new TextBox("TDBTxt_Car_1"),
         .demand = Text::EnterDriverName,
         .may_be_cleared = true},
    };
    build({
        .table = {"S_DR"},
        .load_location = 1036,
        .button_location = 1037,
        .columns = {{1, Text::SerialNumber}, {2, Text::DriverFullName}},
        .entries = entries,
    });
}

} // namespace fenro
