/*
 * Gives the shared folder window its send folder, its texts and the upload of a single file.
 */
#include "exchange/frm_output.h"

#include "exchange/folders.h"
#include "exchange/transfer.h"
#include "texts/exchange.h"
#include "texts/standard.h"

namespace fenro {

frm_output::frm_output(Program& app)
    : FolderWindow(app, {"frm_output", Text::DataTransmission, Icon::Upload, Text::DataTransmission, send_folder})
{
    fix_frame();
}

bool frm_output::process(const QString& path)
{
    // True makes the base class delete the file, so it must mean that the upload is done.
    return Send_File(app_, path);
}

QString frm_output::complaint(const QString&, const QString& names) const
{
    return Text::FilesNotSent.arg(names);
}

} // namespace fenro
