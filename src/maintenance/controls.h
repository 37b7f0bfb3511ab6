#pragma once

#include "platform/database.h"
#include "platform/widgets/column_combo.h"
#include "platform/widgets/text_grid.h"

// What the maintenance windows have in common.
namespace fenro {

/// A grid of log entries, whose distances stand right.
TextGrid* log_grid(const QString& name, const QStringList& headings);

/// Makes the drop-down offer every car.
void offer_all_cars(ColumnCombo& combo, Database& database);

} // namespace fenro
