#include "registers/routes.h"

#include "common/numbers.h"
#include "platform/failure.h"

namespace fenro {

QStringList route_numbers(Database& database)
{
    return database.column("SELECT DISTINCT D_F22 FROM S_D1 WHERE D_F22 IS NOT NULL ORDER BY D_F22");
}

QStringList cars_of_route(Database& database, const QString& route)
{
    return database.column("SELECT D_F1 FROM S_D1 WHERE coalesce(D_F22, '') = ? ORDER BY D_F1", {route});
}

std::optional<QString> route_speed(Database& database, const QString& route)
{
    return database.value("SELECT coalesce(D_F23, ?) FROM S_D1 WHERE D_F22 = ? ORDER BY D_F1",
                          {usual_route_speed, route});
}

void assign_route(Database& database, const QStringList& cars, const QString& route, const QString& speed)
{
    Transaction transaction(database);
    for (const QString& car : cars)
        if (!database.update("S_D1", {{"D_F1", car}, {"D_F22", route}, {"D_F23", speed}}))
            throw Failure("S_D1 has no row " + car);
    transaction.commit();
}

void leave_route(Database& database, const QStringList& cars, const QString& route)
{
    Transaction transaction(database);
    for (const QString& car : cars)
        database.execute("UPDATE S_D1 SET D_F22 = '' WHERE D_F1 = ? AND D_F22 = ?", {car, route});
    transaction.commit();
}

void delete_route(Database& database, const QString& route)
{
    database.execute("UPDATE S_D1 SET D_F22 = '', D_F23 = '' WHERE D_F22 = ?", {route});
}

bool is_same_car(const QString& one, const QString& other)
{
    return is_digits(one) && is_digits(other) ? number_of(one) == number_of(other) : one == other;
}

} // namespace fenro
