#pragma once

#include "common/config.h"
#include "common/inspection.h"
#include "platform/database.h"
#include "platform/failure.h"

#include <QHash>

#include <optional>
#include <vector>

// Reading the car and driver registers, and registering what an import meets.
namespace fenro {

/// The kind of vehicle that marks a car whose recorder writes to a memory card.
inline constexpr const char* card_medium = "USB";
/// The entry of a route list that stands for every car.
inline constexpr const char* all_routes = "ALL";

/// A row of S_D1. The texts are as stored, and empty when absent.
struct Car {
    QString code;
    QString management_number;
    QString number_plate;
    QString kind;
    /// The reference km per litre.
    QString fuel_rate;
    QString route;
    QString own_limit;
    /// In 0.1 km.
    QString total_distance;

    bool records_on_card() const { return kind == card_medium; }
    /// The fuel rate when that is a number above 0, else 3.
    double km_per_litre() const;
};

struct Driver {
    QString code;
    QString name;
};

std::optional<Car> find_car(Database& database, const QString& code);
/// The cars of a route, or all, in the order of their codes.
std::vector<Car> list_cars(Database& database, const QString& route = all_routes);
/// The codes of all cars, in ascending order.
QStringList car_codes(Database& database);
/// `all_routes`, then each route once, in the order of the codes of their first cars.
QStringList route_choices(Database& database);
/// An SQL condition: the car whose code is in `column` runs on a route. It takes one value, the route or `all_routes`,
/// which unregistered cars meet too.
QString car_on_route(const QString& column);

std::optional<Driver> find_driver(Database& database, const QString& code);

/// The highest limit that a car can have of its own, km/h.
inline constexpr int highest_own_limit = 32767;

/// The over-speed limit in km/h: the car's own when that is a number above 0 and up to `highest_own_limit`, halves to
/// even, else the standard speed, which may be unknown. An own limit that is no number, or a larger one, is taken as
/// none, so that the scoring and the day views go on with the standard speed.
std::optional<int> known_speed_limit(const QString& own_limit, const Criteria& criteria);
/// The same with an unknown standard speed as 0, as the saving of a pack or card day takes it: such a day is never
/// lost, and a re-scoring after the criteria are mended scores it anew.
int speed_limit(const QString& own_limit, const Criteria& criteria);
/// The same for a car code, which need not be registered.
int speed_limit(Database& database, const QString& car_code, const Criteria& criteria);

/// A car has no limit of its own and the criteria's standard speed is no number, so nothing that holds the car to its
/// limit (a report, a day view, a re-scoring) can be made.
class UnknownSpeedLimit : public Failure {
public:
    using Failure::Failure;
};

/// The car's own limit is no number, or larger than `highest_own_limit`, so that no report can hold the car to it.
class UnreadableSpeedLimit : public Failure {
public:
    using Failure::Failure;
};

/// The limit that an analysis or a statistics report holds a car to. It throws UnreadableSpeedLimit for an own limit
/// that is no number or too large, and UnknownSpeedLimit when the limit is not known.
int report_speed_limit(const Car& car, const Criteria& criteria);
/// The limit that a day view holds a car to, which need not be registered: known_speed_limit's. When it is not known
/// this throws UnknownSpeedLimit.
int view_speed_limit(Database& database, const QString& car_code, const Criteria& criteria);

/// The limits of all cars, for work over many days.
class SpeedLimits {
public:
    SpeedLimits(Database& database, const Criteria& criteria);
    /// As view_speed_limit gives it.
    int for_report(const QString& car_code) const;

private:
    std::optional<int> known_of(const QString& car_code) const { return limits_.value(car_code, standard_); }

    QHash<QString, std::optional<int>> limits_;
    std::optional<int> standard_;
};

// These add a row for a code that the register lacks, and leave a registered one as it is.
void register_pack_car(Database& database, const QString& code, const Cls_Inspection& intervals);
/// Also marks a registered car as recording on a card.
void register_card_car(Database& database, const QString& code, const Cls_Inspection& intervals,
                       const Criteria& criteria);
void register_driver(Database& database, const QString& code);

/// The table of non-operation codes that belongs to the current language.
QString non_operation_table();

} // namespace fenro
