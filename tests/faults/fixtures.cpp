/*
 * Makes an export through a temporary program, and turns table rows into comparable text.
 */
#include "faults/fixtures.h"

#include "cardio/period_export.h"
#include "platform/files.h"
#include "support/program_test.h"
#include "tripdb/schema.h"

namespace fenro {

QByteArray exported_database(const sample::Fleet& fleet)
{
    TestProgram site;
    sample::fill_fleet(site.database, fleet);
    return read_file(write_period_file(site.database, site.app.folder(), {"000101", "991231", {}}));
}

QStringList rows_of(Database& database, const QString& table)
{
    // Columns a and b give quote("a") || quote("b"), and quote keeps NULL apart from an empty
    // text.
    return database.column(
        QString("SELECT quote(\"%1\") FROM %2 ORDER BY 1").arg(columns_of(table).join("\") || quote(\""), table));
}

} // namespace fenro
