/*
 * Lays out the maintenance log entries of one car or of the whole fleet as rows of texts and as
 * Excel sheets. Both lists take the same path: a column set gives the headings, rows() gives the
 * texts, and workbook() joins the two behind a column of sequence numbers. Columns and texts are
 * matched by position alone, so a change to a column set needs the same change in the rows() that
 * goes with it.
 */
#include "maintenance/lists.h"

#include "texts/standard.h"

namespace fenro {
namespace {

std::vector<SheetColumn> car_columns()
{
    return {{Text::MaintenanceItem},
            {Text::ExchangeDate, CellKind::Date},
            {Text::OperationDistance, CellKind::Number},
            {Text::NextMaintenanceDistance, CellKind::Number},
            {Text::MaintenanceAction}};
}

// Built from the car's columns, so a change there reaches the fleet list too. The order becomes
// car code, item, date, distance, next distance, total distance, action.
std::vector<SheetColumn> fleet_columns()
{
    std::vector<SheetColumn> columns = car_columns();
    columns.insert(columns.begin(), {Text::CarCode});
    // The position is taken afresh, since the insertion above invalidates earlier iterators. One
    // before the end is the action column, which therefore stays last.
    columns.insert(columns.end() - 1, {Text::TotalDrivingDistance, CellKind::Number});
    return columns;
}

QStringList headings_of(const std::vector<SheetColumn>& columns)
{
    QStringList headings;
    for (const SheetColumn& column : columns)
        headings << column.heading;
    return headings;
}

/// Puts a column of sequence numbers before the layout's own.
Workbook numbered_sheet(SheetTemplate layout, const QList<QStringList>& rows)
{
    // The layout is a copy, so the caller's columns stay as they were. The new first column moves
    // the others one to the right, and each row below gets its number in front to match.
    layout.columns.insert(layout.columns.begin(),
                          {.heading = Text::Sequence, .kind = CellKind::Number, .alignment = CellAlignment::Centre});
    Workbook book(std::move(layout));
    // Numbering starts at 1 and follows the order of the rows; an empty list appends nothing.
    for (int sequence = 1; const QStringList& texts : rows)
        book.append_texts(QStringList{QString::number(sequence++)} + texts);
    return book;
}

} // namespace

QString export_caption()
{
    return "Excel " + Text::Print.str();
}

QStringList CarList::headings()
{
    return headings_of(car_columns());
}

QList<QStringList> CarList::rows() const
{
    QList<QStringList> rows;
    for (const MaintenanceEntry& entry : entries)
        rows << QStringList{entry.item_name, entry.date, entry.km, entry.next_due_km, entry.action};
    return rows;
}

Workbook CarList::workbook() const
{
    Workbook book = numbered_sheet({.name = "maint_list",
                                    .title = Text::CarCode,
                                    .labels = {{"E3", export_caption()}},
                                    .columns = car_columns(),
                                    .active_cell = "A5"},
                                   rows());
    // The title holds just the caption of the car code; the code itself goes into its own cell
    // here.
    book.set("F3", car_code);
    book.set("B4", Text::EquipmentName);
    return book;
}

// The mode changes nothing but this title: headings and rows are the same for both.
QString FleetList::title() const
{
    return mode == Mode::Due ? Text::DailyMaintenanceSchedule : Text::DailyMaintenanceList;
}

QStringList FleetList::headings()
{
    return headings_of(fleet_columns());
}

QList<QStringList> FleetList::rows() const
{
    QList<QStringList> rows;
    // The total is not part of the log entry but comes paired with it, and it stands before the
    // action, as in fleet_columns().
    for (const auto& [entry, total] : entries)
        rows << QStringList{entry.car_code,    entry.item_name, entry.date,  entry.km,
                            entry.next_due_km, km_text(total),  entry.action};
    return rows;
}

Workbook FleetList::workbook() const
{
    Workbook book = numbered_sheet({.name = "maint_prelist",
                                    .title = title(),
                                    .labels = {{"A3", export_caption()}},
                                    .columns = fleet_columns(),
                                    .active_cell = "A5"},
                                   rows());
    book.set("C3", date);
    return book;
}

} // namespace fenro
