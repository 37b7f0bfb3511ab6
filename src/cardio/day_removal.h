#pragma once

#include "platform/database.h"

#include <functional>

// Removing rows from the `day_tables`; remarks, per-second records and registers stay. Each removal is one transaction
// and throws a Failure when the database refuses it.
namespace fenro {

/// Is given the number of tables that are finished, after each.
using TablesDone = std::function<void(int)>;

/// The days from `first` to `last` (YYMMDD, both included) of one car, or of all when `car` is empty.
void delete_period(Database& database, const QString& first, const QString& last, const QString& car,
                   const TablesDone& tables_done);

/// The rows whose key does not end in six digits, or ends in six zeros.
void delete_undated_rows(Database& database, const TablesDone& tables_done);

} // namespace fenro
