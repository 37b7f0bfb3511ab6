#pragma once

#include "platform/database.h"
#include "registers/entry.h"

// The drop-down lists from which the entry windows take their codes.
namespace fenro {

/// How many of a register's fields its list shows.
enum class Detail { Main, Full };

void offer_car_register(ColumnCombo& combo, Database& database, Detail detail);
void offer_driver_register(ColumnCombo& combo, Database& database, Detail detail);
void offer_non_operation_codes(ColumnCombo& combo, Database& database);

/// Entries that must be chosen.
Entry car_entry(int field, ColumnCombo* box);
Entry driver_entry(int field, ColumnCombo* box);

} // namespace fenro
