/*
 * Loads the driver list from the database and writes the chosen code into the pack in the serial
 * reader. A save has three gates: a connected reader, a valid four-digit code, and a pack that the
 * reader still reports. The work on the link runs inside `with_pack`, and the one `PackResult` it
 * returns then decides the status panel and the messages.
 */
#include "pack/frm_pack_write.h"

#include "pack/pack_commands.h"
#include "pack/pack_link.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/pack.h"
#include "texts/standard.h"

namespace fenro {

frmPack_Write::frmPack_Write(Program& app)
    : ChildWindow(app, "frmPack_Write", Text::RecordToPack),
      drivers_(new ColumnCombo("TDBCombo_Driver",
                               {Text::DriverCode, Text::DriverName, Text::EmployeeNumber, Text::RegistrationNumber}))
{
    QGroupBox* frame = group(Text::Driver, form({{Text::DriverCode, drivers_}}));
    frame->setObjectName("Frame_Driver");
    auto* record = new PictureButton("Cmd_Save", Icon::Write, Text::Record);
    auto* exit = exit_button("Command1", &frmPack_Write::Command1_Click);

    setLayout(column({heading("SSPanel6", Text::RecordDriverCode), frame, stretch, row({stretch, record, exit})}));
    order_tabs(this);
    prefer_size(400, 0);
    fix_frame();

    on_click(record, &frmPack_Write::Cmd_Save_Click);
}

void frmPack_Write::Form_Load()
{
    app_.attempt(1026, [&] {
        const auto rows = driver_choices(app_.database());
        drivers_->set_rows({rows.begin(), rows.end()});
    });
}

void frmPack_Write::Cmd_Save_Click()
{
    if (!require_reader(app_))
        return;
    // Only the first four characters count: a text that begins with 0012 and goes on gives 0012.
    const QString code = drivers_->text().left(4);
    if (!is_driver_code(code))
        return app_.dialogs().warn(Text::ChooseFourDigitDriver);

    // `require_reader` only looks at a flag set by an earlier connection, so `find_pack` probes
    // the reader again, and `Pack_Writes` runs only once that has returned Done.
    const PackResult result = with_pack(app_, [&](Program& app) {
        const PackResult found = find_pack(app);
        return found == PackResult::Done ? Pack_Writes(app, Pack_No, code) : found;
    });
    if (result == PackResult::NoPack)
        return show_result(app_, result);
    if (result == PackResult::ReaderGone)
        tell_reader_missing(app_, MessageIcon::Critical);
    if (result == PackResult::Done)
        app_.set_status(StatusPanel::WrittenDriverCode, code);
    app_.dialogs().inform(result == PackResult::Done ? Text::DriverCodeRecorded : Text::DriverCodeUnreadable);
}

} // namespace fenro
