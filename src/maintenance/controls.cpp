/*
 * Sets up the log grid and the car drop-down in one way for the windows that use them.
 */
#include "maintenance/controls.h"

#include "texts/standard.h"
#include "tripdb/car_combo.h"

namespace fenro {

TextGrid* log_grid(const QString& name, const QStringList& headings)
{
    auto* grid = new TextGrid(name, headings);
    // Columns are found by their heading text, so a grid without one of these distances simply
    // skips it.
    for (const TextId distance : {Text::OperationDistance, Text::NextMaintenanceDistance, Text::TotalDrivingDistance})
        if (const int column = headings.indexOf(distance.str()); column >= 0)
            grid->set_alignment(column, Qt::AlignRight);
    return grid;
}

void offer_all_cars(ColumnCombo& combo, Database& database)
{
    offer_cars(combo, database);
    combo.set_captions({Text::CarCode, "manager", "car num"});
}

} // namespace fenro
