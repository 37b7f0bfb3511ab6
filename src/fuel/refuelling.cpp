#include "fuel/refuelling.h"

#include "common/numbers.h"
#include "fuel/mileage.h"

#include <map>

namespace fenro {
namespace {

struct RefuelledDay {
    QString key;
    double km = 0;
    double litres = 0;
};

/// By day key, so that a day which is entered twice counts once.
using RefuelledDays = std::map<QString, RefuelledDay>;

/// The key of the entry when it is one of its car's; empty when the car's first day of the date takes the entry.
QString own_key(const Refuelling& entry)
{
    return entry.key.startsWith(entry.car) ? entry.key : QString();
}

std::optional<RefuelledDay> day_of(Database& database, const Refuelling& entry)
{
    const auto litres = litres_of(entry.litres);
    if (!litres || entry.date.size() != 8)
        return std::nullopt;
    const QString date = entry.date.left(2) + entry.date.mid(3, 2) + entry.date.right(2);
    Recordset day = database.query(
        "SELECT D_F1, D_F8 FROM D_D1 WHERE D_F2 = ? AND D_F4 = ? AND ? IN ('', +D_F1) ORDER BY D_F1 LIMIT 1",
        {entry.car, date, own_key(entry)});
    if (!day.next())
        return std::nullopt;
    const std::optional<double> km = day_km(day.text(1));
    return km ? std::optional(RefuelledDay{day.text(0), *km, *litres}) : std::nullopt;
}

void write_day(Database& database, const RefuelledDay& day, const QString& litres)
{
    const auto mileage = km_per_litre(day.km, day.litres);
    database.update(
        "D_D1",
        {{"D_F1", day.key}, {"D_F30", litres}, {"D_F31", mileage ? SqlValue(number_text(*mileage)) : std::nullopt}});
}

/// The date of an entry may come from the window rather than from its line.
bool is_empty(const Refuelling& entry)
{
    return entry.car.isEmpty() && entry.litres.isEmpty();
}

bool is_same(const Refuelling& entry, const Refuelling& listed)
{
    return entry.car == listed.car && entry.date == listed.date && entry.litres == listed.litres;
}

/// The entry that a save which passes over `entry` names: `entry` itself, or, when it was emptied, the entry as it was
/// listed, since it shows nothing of its own. None when it is as listed or was never more than empty.
const Refuelling* passed_over(const Refuelling& entry, const Refuelling* listed)
{
    if (listed && is_same(entry, *listed))
        return nullptr;
    if (!is_empty(entry))
        return &entry;
    if (listed && !is_empty(*listed))
        return listed;
    return nullptr;
}

void renew_reference_mileage(Database& database, const QString& car, const RefuelledDays& days)
{
    RefuelledDay total;
    for (const auto& [key, day] : days) {
        total.km += day.km;
        total.litres += day.litres;
    }
    if (const auto mileage = km_per_litre(total.km, total.litres))
        set_reference_mileage(database, car, format_number(*mileage, "##0.00"));
}

} // namespace

Refuellings refuellings_on(Database& database, const QString& date)
{
    Refuellings entries;
    for (const QStringList& day :
         database.rows("SELECT D_F2, D_F30, D_F1 FROM D_D1 WHERE D_F4 = ? AND trim(D_F30) <> '' ORDER BY D_F1", {date}))
        entries.push_back({day[0], dashed_date(date), day[1], day[2]});
    return entries;
}

QString free_day_key(Database& database, const QString& car, const QString& date, const QStringList& taken)
{
    for (const QString& key :
         database.column("SELECT D_F1 FROM D_D1 WHERE D_F2 = ? AND D_F4 = ? ORDER BY D_F1", {car, date}))
        if (!taken.contains(key))
            return key;
    return {};
}

SheetSave save_refuellings(Database& database, const Refuellings& entries, ReferenceMileage reference,
                           Refuellings* listed)
{
    Transaction transaction(database);
    SheetSave save;
    std::map<QString, RefuelledDays> written;
    QStringList written_keys;
    std::vector<const Refuelling*> passed;
    Refuellings now_listed = listed ? *listed : Refuellings();
    now_listed.resize(std::max(now_listed.size(), entries.size()));
    for (std::size_t row = 0; row < entries.size(); ++row) {
        const Refuelling& entry = entries[row];
        if (entry.car.isEmpty() || entry.date.isEmpty() || entry.litres.isEmpty()) {
            if (const Refuelling* named =
                    passed_over(entry, listed && row < listed->size() ? &(*listed)[row] : nullptr))
                passed.push_back(named);
        } else if (const auto day = day_of(database, entry)) {
            write_day(database, *day, entry.litres.trimmed());
            written[entry.car][day->key] = *day;
            written_keys << day->key;
            now_listed[row] = {entry.car, entry.date, entry.litres, day->key};
        } else {
            save.skipped << name_of(entry.car, entry.date, entry.litres);
        }
    }
    // A day that an entry of this save wrote does not keep what the passed-over entry left in it.
    for (const Refuelling* entry : passed)
        if (const QString key = own_key(*entry); key.isEmpty() || !written_keys.contains(key))
            save.passed_over << name_of(entry->car, entry->date, entry->litres);
    if (reference == ReferenceMileage::Renew)
        for (const auto& [car, days] : written)
            renew_reference_mileage(database, car, days);
    transaction.commit();
    if (listed)
        *listed = std::move(now_listed);
    return save;
}

} // namespace fenro
