#pragma once

#include "common/program.h"
#include "fuel/mileage.h"
#include "platform/widgets/text_grid.h"
#include "platform/xls_sheet.h"

#include <optional>

// What several of the fuel windows do alike.
namespace fenro {

inline constexpr const char* sheets_were_read = "엑셀 파일 읽기 완료";

/// The active sheet of a workbook. When it cannot be read, the user is told which file that is.
std::optional<XlsSheet> Excel_Open_Read(Program& app, const QString& path);

/// A message that goes on with the first of `items`, one to a line.
QString with_items(const QString& message, const QStringList& items);

/// Shows `success` when the save left nothing unwritten, and else names what it skipped and, after `why_passed_over`,
/// the changed lines that it passed over.
void tell_saved(Dialogs& dialogs, const SheetSave& save, TextId success, TextId why_passed_over);

TextGrid* mileage_grid(const QStringList& headings);
void show_lines(TextGrid& grid, const MileageLines& lines);

} // namespace fenro
