#pragma once

#include "fuel/mileage.h"
#include "platform/database.h"

#include <QStringList>

#include <vector>

// Litres that are entered by car and date, by hand or from a fuel sheet.
namespace fenro {

/// The texts are as entered, and need not be valid.
struct Refuelling {
    QString car;
    /// YY-MM-DD.
    QString date;
    QString litres;
    /// The recorded day that it belongs to. When this is no key of the car, the car's first day of that date takes it.
    QString key;
};

using Refuellings = std::vector<Refuelling>;

/// The days that begin on a date (YYMMDD) and have litres.
Refuellings refuellings_on(Database& database, const QString& date);

/// The first day of the car on a date (YYMMDD) whose key is not `taken`; empty when there is none.
QString free_day_key(Database& database, const QString& car, const QString& date, const QStringList& taken);

enum class ReferenceMileage {
    Keep,
    /// Each car's becomes the distance of its written days over their litres.
    Renew
};

/// Writes the litres and their km per litre into the days, as one transaction. An entry with an empty text is passed
/// over. When given, `listed` holds the entries as their days hold them, one for each of the list's first lines, so
/// that the entries that the user emptied or cut short can be named; once the save is committed, each entry that it
/// wrote is the listed one of its line. An emptied entry that no line was listed with counts as deleted and is not
/// named, and neither is a passed-over entry whose day another entry of the save wrote. The save also names the entries
/// that have no day, a day whose distance is no number, or no valid litres; those leave their days as stored.
SheetSave save_refuellings(Database& database, const Refuellings& entries, ReferenceMileage reference,
                           Refuellings* listed = nullptr);

} // namespace fenro
