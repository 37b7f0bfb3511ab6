/*
 * Builds the small-type grids of the daily report window and fills the summary among them. Each
 * grid starts in small_grid, which sets font and row height; those that are only read pass through
 * fixed_grid as well. The totals row follows the operation list through signals, so that list has
 * to exist first. The summary is split in two: summary_grid marks which cells are labels, and
 * show_summary later puts texts in the same positions.
 */
#include "views/day_grids.h"

#include "platform/widgets/label_cells.h"
#include "texts/standard.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace fenro {
namespace {

// The smaller font is set first, because the row height is taken from the grid's own font metrics,
// with 3 pixels to spare.
TextGrid* small_grid(const QString& name)
{
    auto* grid = new TextGrid(name);
    QFont font = grid->font();
    font.setPointSize(8);
    grid->setFont(font);
    grid->horizontalHeader()->setFont(font);
    grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 3);
    return grid;
}

/// One that is only read: all its rows are in view, and neither Tab nor a click enters it.
TextGrid* fixed_grid(const QString& name, int rows)
{
    TextGrid* grid = small_grid(name);
    grid->set_visible_rows(rows);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setAlternatingRowColors(false);
    return grid;
}

// Breaks at every space, so a caption of three words takes three lines.
QString on_two_lines(const QString& caption)
{
    return QString(caption).replace(' ', '\n');
}

} // namespace

TextGrid* operation_grid()
{
    const QString start = on_two_lines(Text::SegmentStartTime);
    const QString end = on_two_lines(Text::SegmentEndTime);
    TextGrid* grid = small_grid("VSFlexGrid1");
    // The upper row repeats a group's caption over each of its columns: the operating status over
    // Details and Duration, the driving distance over the three km columns.
    grid->set_headings({Text::Via, start, end, Text::OperatingStatus, Text::OperatingStatus, Text::DrivingDistance,
                        Text::DrivingDistance, Text::DrivingDistance, Text::Remarks},
                       {Text::Via, start, end, Text::Details, Text::Duration, Text::EmptyKm, Text::LoadedKm,
                        Text::TonKm, Text::Remarks});
    grid->set_editable(TripColumn::Via);
    grid->set_editable(TripColumn::Remarks);
    // A recorded row keeps its times; a row without a duration holds no segment, and the user may fill it in.
    const auto typed_row = [grid](int row) { return grid->text(row, TripColumn::Duration).isEmpty(); };
    grid->set_editable_in(TripColumn::Start, typed_row);
    grid->set_editable_in(TripColumn::End, typed_row);
    return grid;
}

TextGrid* totals_grid(TextGrid& operations)
{
    TextGrid* totals = fixed_grid("VSFlexGrid7", 1);
    totals->set_column_count(TotalColumn::Count);
    totals->set_label_column(TotalColumn::Caption);
    // Setting a width here makes the totals header emit sectionResized, which runs this again; it
    // settles because an unchanged width emits nothing.
    const auto align = [totals, &operations] {
        const QHeaderView& above = *operations.horizontalHeader();
        // The caption is as wide as what is visible to the left of Duration. With Duration at 320
        // the width is 320; scrolled by 100 it is 220, and scrolled by 400 the position is -80, so
        // the width stops at 1.
        totals->setColumnWidth(TotalColumn::Caption, std::max(above.sectionViewportPosition(TripColumn::Duration), 1));
        // Offsets 0 to 4 pair Duration to Remarks in both enums, so these five columns must keep
        // the same order in TotalColumn and TripColumn.
        for (int offset = 0; TotalColumn::Duration + offset < TotalColumn::Count; ++offset)
            totals->setColumnWidth(TotalColumn::Duration + offset, above.sectionSize(TripColumn::Duration + offset));
    };
    // Left alone, the row would share its width out by itself.
    for (const TextGrid* grid : {&operations, totals})
        QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, totals, align);
    // Long entries make the list wider than its place.
    QObject::connect(operations.horizontalScrollBar(), &QScrollBar::valueChanged, totals, align);
    return totals;
}

TextGrid* maintenance_grid()
{
    TextGrid* grid = fixed_grid("VSFlexGrid6", listed_maintenance_rows);
    grid->set_headings({Text::EquipmentName, Text::Date, Text::MaintenanceDetails});
    return grid;
}

TextGrid* value_grid(const QString& name, int rows)
{
    TextGrid* grid = fixed_grid(name, rows);
    grid->set_column_count(2);
    grid->set_label_column(0);
    grid->set_alignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    return grid;
}

TextGrid* summary_grid()
{
    TextGrid* grid = fixed_grid("VSFlexGrid2", 5); // the second of its four rows is twice as high
    grid->set_column_count(6);
    // These positions mirror the captions in show_summary, and a caption that moves there has to
    // move here too. Values stand in column 1 of rows 1 to 3, in row 2 from column 2 on, and
    // beside the fuel caption in row 3.
    set_label_cells(*grid, [](int row, int column) {
        return row == 0 || column == 0 || (row == 1 && column > 1) || (row == 3 && column == 2);
    });
    return grid;
}

void show_summary(TextGrid& summary, const DayTotals& totals)
{
    const WorkSummary& work = totals.work;
    summary.set_rows({
        {Text::WorkingHours, "", Text::WorkInformation},
        {Text::OperatingHours, totals.driving_time, on_two_lines(Text::StartTime), on_two_lines(Text::EndTime),
         on_two_lines(Text::OperatingDistance), on_two_lines(Text::MaximumSpeed)},
        {Text::NonOperatingHours, totals.non_driving_time, work.start_time, work.end_time, work.distance,
         work.maximum_speed},
        {Text::Total, totals.span, "연료소모량", totals.fuel},
    });
    // This runs again for each day shown, so the former spans go first. The two captions of row 0
    // cover columns 0 to 1 and 2 to 5, which is why the text after the first one is empty.
    summary.clearSpans();
    summary.setSpan(0, 0, 1, 2);
    summary.setSpan(0, 2, 1, 4);
    summary.setRowHeight(1, 2 * summary.rowHeight(0));
}

} // namespace fenro
