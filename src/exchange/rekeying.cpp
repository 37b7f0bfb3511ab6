#include "exchange/rekeying.h"

#include "tripdb/schema.h"

namespace fenro {
namespace {

/// Selects the rows of the driver ?1.
QString of_driver(const QString& table)
{
    return table == "D_D1" ? " WHERE D_F3 = ?1" : " WHERE substr(D_F1,5,4) = ?1";
}

} // namespace

std::optional<QString> clashing_date(Database& database, const QString& driver)
{
    QStringList keys;
    for (const QString table : day_tables)
        keys << "SELECT D_F1 FROM " + table + of_driver(table);
    return database.value("SELECT substr(D_F1,-6) FROM (" + keys.join(" UNION ") +
                              ") GROUP BY substr(D_F1,5) HAVING count(*) > 1 ORDER BY 1",
                          {driver});
}

void move_days_to_car(Database& database, const QString& driver, const QString& car)
{
    Transaction transaction(database);
    for (const QString table : day_tables) {
        const QString car_field = table == "D_D1" ? ", D_F2 = ?2" : "";
        database.execute("UPDATE " + table + " SET D_F1 = ?2 || substr(D_F1,5)" + car_field + of_driver(table),
                         {driver, car});
    }
    // What the days booked goes with them, so that none is booked again; the cars' totals stay as they are.
    database.execute("UPDATE OR REPLACE S_D17 SET D_F1 = ?2 || substr(D_F1,5)" + of_driver("S_D17"), {driver, car});
    transaction.commit();
}

} // namespace fenro
