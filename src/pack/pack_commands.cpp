/*
 * Starts the pack operations from the user's commands and turns their results into messages. An
 * operation on the link runs through `with_pack`, whose `PackWork` hooks the progress display to
 * the shared `Cls_IO` and unhooks it before the result is shown. `show_result` then looks the
 * result up in one table. The windows that need the serial reader depend on `Serial_Reader_Found`,
 * which `SSCommand9_Click` sets.
 */
#include "pack/pack_commands.h"

#include "common/child_windows.h"
#include "pack/day_file.h"
#include "pack/frm_pack_data.h"
#include "pack/frm_pack_detail_view.h"
#include "pack/frm_pack_read.h"
#include "pack/frm_pack_write.h"
#include "pack/pack_link.h"
#include "pack/pack_reads.h"
#include "pack/pack_system.h"
#include "texts/pack.h"
#include "texts/standard.h"

namespace fenro {
namespace {

// An entry that names no icon gets the critical one. ReaderGone is missing here because
// `show_result` handles it first; a result that is in neither place, such as ReadFailed, gets the
// general alarm.
const struct {
    PackResult result;
    TextId text;
    MessageIcon icon = MessageIcon::Critical;
} result_messages[] = {
    {PackResult::Done, Text::PackReadComplete, MessageIcon::Information},
    {PackResult::FileError, Text::FileCreateError},
    {PackResult::StampNotWritten, Text::PackDateWriteError},
    {PackResult::BadPack, Text::BadPack},
    {PackResult::CheckFailed, Text::PackCheckFailed},
    {PackResult::InitialState, Text::PackInitialState, MessageIcon::Information},
    {PackResult::NormalPack, Text::NormalPack, MessageIcon::Information},
    {PackResult::OldInitialState, Text::OldPackInitialState, MessageIcon::Information},
    {PackResult::NormalOldPack, Text::NormalOldPack, MessageIcon::Information},
    {PackResult::DateError, Text::DateError},
    {PackResult::WrongSecondByte, Text::WrongSecondByte},
    {PackResult::WrongFirstByte, Text::WrongFirstByte},
    {PackResult::MemoryError, Text::MemoryError},
    {PackResult::NoPack, Text::NoPack},
    {PackResult::PackError, Text::PackError},
};

void read_range(Program& app)
{
    // The range can also be read without the window; there is then no bar to move and nothing to
    // refresh.
    auto* window = app.windows().find<frmPack_Read>();
    const PackResult result = with_pack(app, Pack_Select_Reads, window ? window->progress_bar() : nullptr);
    if (window)
        window->show_system_page();
    show_result(app, result);
    // This comes after `show_system_page` and the message, so the full times stay in the boxes
    // until the message has been shown. After other results they keep them.
    if (window && (result == PackResult::Done || result == PackResult::BadPack))
        window->cut_stamps_to_dates();
}

void open_day_file(Program& app)
{
    const QString path = app.dialogs().choose_file({Text::OpenDayFile, app.pack_folder(), "Vkq Files(*.Vkq)"});
    if (path.isEmpty())
        return;
    switch (Pack_File_Read(app, path)) {
    case DayFileResult::Saved:
        return app.dialogs().inform(Text::Saved);
    case DayFileResult::Refused:
        return app.dialogs().alarm(Text::NotADayFile);
    case DayFileResult::Failed:
        return app.dialogs().alarm(Text::SaveFailed);
    }
}

} // namespace

void Pack_Select(Program& app, PackCommand mode)
{
    ChildWindows& windows = app.windows();
    switch (mode) {
    case PackCommand::Check:
        return show_result(app, with_pack(app, Pack_Checks));
    case PackCommand::ReadNewDays:
        return show_result(app, with_pack(app, Pack_Reads));
    case PackCommand::WritingWindow:
        return windows.Child_Show(windows.load<frmPack_Write>());
    case PackCommand::DataWindow:
        return windows.Child_Show(windows.load<frmPack_Data>());
    case PackCommand::BlockViewer:
        return windows.Child_Show(windows.load<frmPack_DetailView>());
    case PackCommand::OpenDayFile:
        return open_day_file(app);
    case PackCommand::ReadRange:
        return read_range(app);
    }
}

void SSCommand9_Click(Program& app)
{
    // The flag is set before `require_reader` looks at it. From then on it also chooses the link:
    // without a serial reader, `New_Pack_Read` and `New_Pack_SearchIO_Byte` turn to the device
    // library.
    Obj_IO(app).Serial_Reader_Found = with_pack(app, Reader_Connect);
    if (!require_reader(app))
        return;
    app.set_status(StatusPanel::ReaderKind, "SIO");
    app.dialogs().say(Text::ReaderConnected);
}

void SSCommand3_Click(Program& app)
{
    if (require_reader(app))
        app.windows().show<frmPack_Read>();
}

bool require_reader(Program& app)
{
    if (!Obj_IO(app).Serial_Reader_Found)
        tell_reader_missing(app, MessageIcon::None);
    return Obj_IO(app).Serial_Reader_Found;
}

void tell_reader_missing(Program& app, MessageIcon icon)
{
    QString text = Text::ReaderNotConnected;
    if (const QStringList& denied = Obj_IO(app).reader.denied_devices(); !denied.isEmpty())
        text += "\n\n" + Text::PortDenied.arg(denied.join(", "));
    app.dialogs().show({text, icon, {}});
}

void show_result(Program& app, PackResult result)
{
    if (result == PackResult::ReaderGone) {
        // The panel would otherwise go on showing the "SIO" that `SSCommand9_Click` put there.
        app.set_status(StatusPanel::ReaderKind, "Not");
        return tell_reader_missing(app, MessageIcon::Critical);
    }
    for (const auto& message : result_messages)
        if (message.result == result)
            return app.dialogs().show({message.text, message.icon, {}});
    app.dialogs().alarm(Text::PackReadFailed);
}

PackWork::PackWork(Program& app, QProgressBar* bar) : io_(Obj_IO(app)), busy_(bar)
{
    // Both hooks hold `this`, so the object must stay where it was made. There is one pair of
    // hooks for the program: a second `PackWork` would replace them, and its end would clear them
    // for the first as well.
    io_.reader.while_waiting = [this] { busy_.pump(); };
    io_.on_progress = [this](qint64 done, qint64 total) { busy_.step(done, total); };
}

PackWork::~PackWork()
{
    // The hooks go before `busy_` is destroyed, so no later read can call into it.
    io_.reader.while_waiting = nullptr;
    io_.on_progress = nullptr;
}

} // namespace fenro
