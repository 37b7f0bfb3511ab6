/*
 * Gives the shared folder window its receive folder, its texts and its work on a single file.
 */
#include "exchange/frm_input.h"

#include "exchange/folders.h"
#include "pack/day_file.h"
#include "texts/exchange.h"
#include "texts/standard.h"

namespace fenro {

frm_input::frm_input(Program& app)
    : FolderWindow(app, {"frm_input", Text::DataReception, Icon::Download, Text::Reception, receive_folder})
{
    fix_frame();
}

bool frm_input::process(const QString& path)
{
    // Only Saved lets the base class delete the file; every other result keeps it and names it to
    // the user.
    return Pack_File_Read(app_, path) == DayFileResult::Saved;
}

QString frm_input::complaint(const QString& folder, const QString& names) const
{
    return Text::FilesNotImported.arg(folder, names);
}

} // namespace fenro
