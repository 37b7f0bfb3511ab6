#include "exchange/rekeying.h"

#include "tripdb/schema.h"

namespace fenro {
namespace {

/// Selects the rows of the driver ?1.
QString of_driver(const QString& table)
{
    return table == "D_D1" ? " WHERE D_F3 = ?1" : " WHERE substr(D_F1,5,4) = ?1";
}

/// Selects the keys of the driver ?1's stored days, each once.
QString stored_days_of_driver()
{
    QStringList keys;
    for (const QString table : day_tables)
        keys << "SELECT D_F1 FROM " + table + of_driver(table);
    return keys.join(" UNION ");
}

} // namespace

std::optional<QString> clashing_date(Database& database, const QString& driver)
{
    return database.value("SELECT substr(D_F1,-6) FROM (" + stored_days_of_driver() +
                              ") GROUP BY substr(D_F1,5) HAVING count(*) > 1 ORDER BY 1",
                          {driver});
}

void move_days_to_car(Database& database, const QString& driver, const QString& car)
{
    Transaction transaction(database);
    // What the days booked goes with them, so that none is booked again; the cars' totals stay as they are. What a
    // deleted day booked stays with its car, which it still counts on when it is read again.
    database.execute("UPDATE OR REPLACE S_D17 SET D_F1 = ?2 || substr(D_F1,5) WHERE D_F1 IN (" +
                         stored_days_of_driver() + ")",
                     {driver, car});
    for (const QString table : day_tables) {
        const QString car_field = table == "D_D1" ? ", D_F2 = ?2" : "";
        database.execute("UPDATE " + table + " SET D_F1 = ?2 || substr(D_F1,5)" + car_field + of_driver(table),
                         {driver, car});
    }
    transaction.commit();
}

} // namespace fenro
