/*
 * Reads the car and driver registers, adds new codes to them, and works out the speed limit each
 * car is held to. Limits stay stored texts in Car and are interpreted only when asked for. All the
 * limit functions share one reading of that text and differ in the outcome: scoring turns an
 * unknown limit into 0, while reports and day views throw.
 */
#include "tripdb/fleet.h"

#include "common/numbers.h"
#include "texts/common.h"
#include "tripdb/schema.h"

namespace fenro {
namespace {

constexpr int new_pack_car_limit = 80;
constexpr int usual_km_per_litre = 3;

// `condition` is empty or a WHERE clause, since ORDER BY is appended to it. The columns stand in
// the order of Car's members, which are filled by position, so change both together.
std::vector<Car> select_cars(Database& database, const QString& condition, const SqlValues& values)
{
    const QString sql = "SELECT D_F1, D_F2, D_F3, D_F6, D_F10, D_F22, D_F23, D_F24 FROM S_D1 " + condition;
    std::vector<Car> cars;
    for (const QStringList& row : database.rows(sql + " ORDER BY D_F1", values))
        cars.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7]});
    return cars;
}

/// `total` is the car's total distance, which only a pack car has.
void register_car(Database& database, const QString& code, const QString& kind, int limit,
                  const Cls_Inspection& intervals, SqlValue total = std::nullopt)
{
    if (find_car(database, code))
        return;

    SqlFields car = {{"D_F1", code}, {"D_F2", ""},     {"D_F3", ""},    {"D_F4", ""},
                     {"D_F6", kind}, {"D_F8", 0},      {"D_F9", 0},     {"D_F10", usual_km_per_litre},
                     {"D_F22", ""},  {"D_F23", limit}, {"D_F24", total}};
    SqlFields countdown = {{"D_F1", code}};
    // The same interval goes into both rows, item 0 into field 11 of the car and field 2 of its
    // countdown, so a new car starts with full countdowns.
    for (int i = 0; i < std::ssize(consumables); ++i) {
        const QString interval = number_text(intervals.BaseInspection.*consumables[i].interval);
        car.push_back({field(11 + i), interval});
        countdown.push_back({field(2 + i), interval});
    }

    // Both rows are committed together, so that no car is registered without its countdowns.
    Transaction transaction(database);
    database.insert("S_D1", car);
    database.save("S_D13", countdown); // a deleted car may have left its row
    transaction.commit();
}

int known_for_report(const std::optional<int>& limit, const QString& car_code)
{
    if (!limit)
        throw UnknownSpeedLimit(Text::NoKnownSpeedLimit.arg(car_code));
    return *limit;
}

/// A car's own limit as it is stored: none (absent, blanks, 0 or below), a limit, or a text that is no limit at all.
struct OwnLimit {
    std::optional<int> limit;
    bool unreadable = false;
};

// A number is rounded before it is judged: "80.5" gives 80, while "0.5" gives 0 and so counts as
// no limit, as "-5" does, without being unreadable. The upper bound is tested first, which keeps
// the rounding within an int.
OwnLimit read_own_limit(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    const std::optional<double> number = to_number(text);
    if (!number || *number >= highest_own_limit + 0.5) // 32767.5 goes to the even 32768
        return {.unreadable = true};
    const int limit = *number > 0 ? round_half_even(*number) : 0;
    return {.limit = limit > 0 ? std::optional(limit) : std::nullopt};
}

QString own_limit_of(Database& database, const QString& car_code)
{
    return database.value("SELECT D_F23 FROM S_D1 WHERE D_F1 = ?", {car_code}).value_or("");
}

} // namespace

double Car::km_per_litre() const
{
    // The qualified name is needed because the member fuel_rate hides the function.
    const double own = fenro::fuel_rate(fuel_rate).value_or(0);
    return own > 0 ? own : usual_km_per_litre;
}

std::optional<Car> find_car(Database& database, const QString& code)
{
    const std::vector<Car> cars = select_cars(database, "WHERE D_F1 = ?", {code});
    return cars.empty() ? std::nullopt : std::optional(cars.front());
}

std::vector<Car> list_cars(Database& database, const QString& route)
{
    return route == all_routes ? select_cars(database, {}, {}) : select_cars(database, "WHERE D_F22 = ?", {route});
}

QStringList car_codes(Database& database)
{
    return database.column("SELECT D_F1 FROM S_D1 ORDER BY D_F1");
}

QStringList route_choices(Database& database)
{
    // Blank routes are left out, but the rest are grouped untrimmed, because list_cars and
    // car_on_route match a route by its exact text.
    return QStringList{all_routes} +
           database.column("SELECT D_F22 FROM S_D1 WHERE trim(D_F22) <> '' GROUP BY D_F22 ORDER BY min(D_F1)");
}

QString car_on_route(const QString& column)
{
    // `column` becomes part of the SQL itself, so pass a column name, not a value.
    return QString("(:route = '%1' OR %2 IN (SELECT D_F1 FROM S_D1 WHERE D_F22 = :route))").arg(all_routes, column);
}

std::optional<Driver> find_driver(Database& database, const QString& code)
{
    Recordset row = database.query("SELECT D_F2 FROM S_D2 WHERE D_F1 = ?", {code});
    return row.next() ? std::optional(Driver{code, row.text(0)}) : std::nullopt;
}

std::optional<int> known_speed_limit(const QString& own_limit, const Criteria& criteria)
{
    const std::optional<int> own = read_own_limit(own_limit).limit;
    return own ? own : criteria.standard_speed;
}

int speed_limit(const QString& own_limit, const Criteria& criteria)
{
    return known_speed_limit(own_limit, criteria).value_or(0);
}

int speed_limit(Database& database, const QString& car_code, const Criteria& criteria)
{
    return speed_limit(own_limit_of(database, car_code), criteria);
}

int report_speed_limit(const Car& car, const Criteria& criteria)
{
    // Tested first because known_speed_limit takes such a text as none: "abc" with a standard
    // speed of 80 would pass as 80.
    if (read_own_limit(car.own_limit).unreadable)
        throw UnreadableSpeedLimit(Text::UnreadableSpeedLimit.arg(car.code, car.own_limit));
    return known_for_report(known_speed_limit(car.own_limit, criteria), car.code);
}

int view_speed_limit(Database& database, const QString& car_code, const Criteria& criteria)
{
    return known_for_report(known_speed_limit(own_limit_of(database, car_code), criteria), car_code);
}

SpeedLimits::SpeedLimits(Database& database, const Criteria& criteria) : standard_(criteria.standard_speed)
{
    // Read once, so later changes to the register are not seen. A registered car without a known
    // limit keeps an empty entry; the standard speed as a default serves unregistered codes.
    for (const Car& car : list_cars(database))
        limits_.insert(car.code, known_speed_limit(car.own_limit, criteria));
}

int SpeedLimits::for_report(const QString& car_code) const
{
    return known_for_report(known_of(car_code), car_code);
}

void register_pack_car(Database& database, const QString& code, const Cls_Inspection& intervals)
{
    register_car(database, code, "", new_pack_car_limit, intervals, 0);
}

void register_card_car(Database& database, const QString& code, const Cls_Inspection& intervals,
                       const Criteria& criteria)
{
    // A limit of 0 is none of the car's own, so an unknown standard speed leaves the car to the criteria.
    register_car(database, code, card_medium, criteria.standard_speed.value_or(0), intervals);
    // This is for a car registered earlier. IS NOT also matches a null kind, and skips a row
    // already marked.
    database.execute("UPDATE S_D1 SET D_F6 = ?1 WHERE D_F1 = ?2 AND D_F6 IS NOT ?1", {card_medium, code});
}

void register_driver(Database& database, const QString& code)
{
    // A new driver's code doubles as the name.
    database.execute("INSERT INTO S_D2 (D_F1, D_F2) VALUES (?1, ?1) ON CONFLICT DO NOTHING", {code});
}

QString non_operation_table()
{
    switch (current_language()) {
    case Language::Korean:
        return "S_D9";
    case Language::Chinese:
        return "S_D9C";
    case Language::English:
        break;
    }
    return "S_D9E";
}

} // namespace fenro
