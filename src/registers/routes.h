#pragma once

#include "platform/database.h"

#include <optional>

// A route has no row of its own: it is the number and the standard speed that its cars hold in S_D1.
namespace fenro {

inline constexpr const char* usual_route_speed = "80";

/// In ascending order; the empty text too when a car holds it.
QStringList route_numbers(Database& database);
/// The codes of the route's cars; for the empty text, of the cars without a route.
QStringList cars_of_route(Database& database, const QString& route);
/// The speed of the route's first car as it is stored, the empty text too, or the usual one when the field is NULL;
/// nothing for a route without cars.
std::optional<QString> route_speed(Database& database, const QString& route);

/// Gives the route and its speed to all of the cars, or fails and gives it to none.
void assign_route(Database& database, const QStringList& cars, const QString& route, const QString& speed);
/// The cars keep their speed. A car that is stored under another route stays there.
void leave_route(Database& database, const QStringList& cars, const QString& route);
/// Its cars lose both the route and the speed.
void delete_route(Database& database, const QString& route);

/// "0012" and "12" are one car.
bool is_same_car(const QString& one, const QString& other);

} // namespace fenro
