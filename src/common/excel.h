#pragma once

#include "common/program.h"
#include "platform/widgets/picture_button.h"
#include "platform/workbook.h"

namespace fenro {

/// Saves the workbook in report/ under a name that overwrites nothing, and hands it to the desktop. The user is told
/// where it lies when nothing opens it, and why when it cannot be written; then the result is false.
bool Excel_Open(Program& app, const Workbook& workbook);

/// The usual button that leads to Excel_Open.
PictureButton* spreadsheet_button(const QString& name);

} // namespace fenro
