#pragma once

#include "platform/database.h"
#include "sample/sample_fleet.h"

#include <QDate>

namespace fenro {

inline QDate march(int day)
{
    return {2024, 3, day};
}

/// The database that a site with that fleet exports.
QByteArray exported_database(const sample::Fleet& fleet);

/// The rows of a table, each as one text, in the order of their first column.
QStringList rows_of(Database& database, const QString& table);

} // namespace fenro
