/*
 * Stores a workbook as an .xlsx file for the desktop to open, and makes the button for it.
 */
#include "common/excel.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "texts/common.h"
#include "texts/standard.h"

namespace fenro {

bool Excel_Open(Program& app, const Workbook& workbook)
{
    const QString path = unused_path(app.folder().path("report/" + workbook.name() + ".xlsx"));
    try {
        workbook.save(path);
    } catch (const Failure& failure) {
        Error_Location(unnumbered_location, failure.what());
        app.dialogs().warn(Text::ExcelOutputImpossible.str() + '\n' + failure.what());
        return false;
    }
    // The file is already written here, so a desktop that cannot open it changes only the message,
    // not the result.
    if (!app.dialogs().open_document(path))
        app.dialogs().inform(Text::WorkbookSavedAs.arg(path));
    return true;
}

PictureButton* spreadsheet_button(const QString& name)
{
    return new PictureButton(name, Icon::Spreadsheet, "Excel " + Text::PrintGroup.str());
}

} // namespace fenro
