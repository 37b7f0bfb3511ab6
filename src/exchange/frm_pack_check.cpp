/*
 * Lays out a single progress bar, whose range and value are set from outside, as the database
 * merge does.
 */
#include "exchange/frm_pack_check.h"

#include "platform/widgets/layout.h"

namespace fenro {

frm_Pack_check::frm_Pack_check(Program& app) : ChildWindow(app, "frm_Pack_check", "Pack_checking........")
{
    fix_frame();
    setLayout(column({ProgressBar1}));
    prefer_size(350, 0);
}

} // namespace fenro
