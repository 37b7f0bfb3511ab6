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
    // A re-keying books nothing and un-books nothing: the cars' totals stay, and so does every row of what the days
    // booked. A moved day counts as booked under its new key as well, so that reading it again under either car books
    // nothing; where the new key has a row already, a deleted day's of that car, the row keeps what that day booked.
    database.execute("INSERT INTO S_D17 (D_F1, D_F2) SELECT ?2 || substr(D_F1,5), D_F2 FROM S_D17 WHERE D_F1 IN (" +
                         stored_days_of_driver() + ") ON CONFLICT (D_F1) DO NOTHING",
                     {driver, car});
    for (const QString table : day_tables) {
        const QString car_field = table == "D_D1" ? ", D_F2 = ?2" : "";
        database.execute("UPDATE " + table + " SET D_F1 = ?2 || substr(D_F1,5)" + car_field + of_driver(table),
                         {driver, car});
    }
    transaction.commit();
}

} // namespace fenro
