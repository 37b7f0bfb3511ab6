/*
 * Holds helpers for fuel windows: opening a workbook with a warning on failure, reporting what a
 * save left unwritten, and filling a grid with mileage lines.
 */
#include "fuel/window_parts.h"

#include "texts/fuel.h"
#include "texts/standard.h"

#include <QFileInfo>

namespace fenro {

std::optional<XlsSheet> Excel_Open_Read(Program& app, const QString& path)
{
    std::optional<XlsSheet> sheet;
    // When the constructor throws, the optional stays empty, and that is what the caller gets
    // after the warning. The file's existence is checked only then, to choose the message.
    if (!trap(unnumbered_location, [&] { sheet.emplace(path); }))
        app.dialogs().warn(QFileInfo::exists(path) ? Text::WorkbookUnreadable.arg(path)
                                                   : '\'' + path + Text::FileMissing.str());
    return sheet;
}

QString with_items(const QString& message, const QStringList& items)
{
    constexpr int most_items = 20;
    // Keeps the dialog short: of 23 items, 20 are listed and a last line tells of the other 3.
    QStringList lines = QStringList{message} + items.mid(0, most_items);
    if (items.size() > most_items)
        lines << Text::FuelListGoesOn.arg(QString::number(items.size() - most_items));
    return lines.join('\n');
}

void tell_saved(Dialogs& dialogs, const SheetSave& save, TextId success, TextId why_passed_over)
{
    if (save.complete())
        return dialogs.say(success);
    QStringList parts;
    if (!save.skipped.isEmpty())
        parts << with_items(Text::RefuellingsSkipped, save.skipped);
    if (!save.passed_over.isEmpty())
        parts << with_items(why_passed_over, save.passed_over);
    dialogs.warn(parts.join("\n\n"));
}

TextGrid* mileage_grid(const QStringList& headings)
{
    auto* grid = new TextGrid("VSFlexGrid1", headings);
    grid->align_right_from(MileageLine::Km);
    return grid;
}

void show_lines(TextGrid& grid, const MileageLines& lines)
{
    QList<QStringList> rows;
    QStringList keys;
    for (const MileageLine& line : lines) {
        rows << line.cells;
        keys << line.key;
    }
    // Rows and keys are matched by position, so the loop must add one of each per line, even when
    // the key is empty.
    grid.set_rows(rows, keys);
}

} // namespace fenro
