#include "cardio/day_removal.h"

#include "tripdb/schema.h"

namespace fenro {
namespace {

void delete_rows(Database& database, const std::function<QString(const QString& table)>& condition,
                 const SqlValues& values, const TablesDone& tables_done)
{
    Transaction transaction(database);
    for (int done = 0; const QString table : day_tables) {
        database.execute("DELETE FROM " + table + " WHERE " + condition(table), values);
        tables_done(++done);
    }
    transaction.commit();
}

} // namespace

void delete_period(Database& database, const QString& first, const QString& last, const QString& car,
                   const TablesDone& tables_done)
{
    const auto in_period = [](const QString& table) {
        return QString("substr(D_F1,-6) BETWEEN ?1 AND ?2 AND (?3 = '' OR %1 = ?3)")
            .arg(table == "D_D1" ? "D_F2" : "substr(D_F1,1,4)");
    };
    delete_rows(database, in_period, {first, last, car}, tables_done);
}

void delete_undated_rows(Database& database, const TablesDone& tables_done)
{
    // The inner query reads the index of the keys alone, and none of the long rows.
    const auto undated = [](const QString& table) {
        return "rowid IN (SELECT rowid FROM " + table + " WHERE D_F1 NOT GLOB ? OR D_F1 GLOB '*000000')";
    };
    delete_rows(database, undated, {'*' + QString("[0-9]").repeated(6)}, tables_done);
}

} // namespace fenro
