#pragma once

#include "platform/database.h"
#include "tripdb/fleet.h"

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

// The litres and the km per litre of recorded days, and the lists that show them.
namespace fenro {

/// The number that the text is, unless that is negative.
std::optional<double> litres_of(const QString& text);
/// To two decimals; nothing without litres.
std::optional<double> km_per_litre(double km, double litres);
/// YYMMDD as YY-MM-DD.
QString dashed_date(const QString& date);

/// Makes a number above 0 the reference mileage of a registered car, and passes over any other text.
void set_reference_mileage(Database& database, const QString& car, const QString& mileage);

/// A line of a mileage list, in the texts that it shows. Absent figures are empty.
struct MileageLine {
    enum Column { CarCode, Date, Km, Litres, KmPerLitre };

    QStringList cells;
    /// Of its recorded day; empty on a line of totals.
    QString key;

    std::optional<double> number(Column column) const;
};

using MileageLines = std::vector<MileageLine>;

/// The headings of the columns of a MileageLine.
QStringList month_sheet_headings();
QStringList mileage_search_headings();

struct CarMonth {
    QString car;
    QString year;  ///< YY
    QString month; ///< MM
};

/// The car's days that begin within the month, by date; one that runs over into the next month is on the sheet of
/// the month in which it begins. Litres without a stored km per litre get one.
MileageLines month_sheet(Database& database, const CarMonth& choice);

/// The km per litre of a line as the month sheet shows it; empty when its distance or litres give none.
QString computed_mileage(const MileageLine& line);

struct MonthSummary {
    double litres = 0;
    /// The mean of the refuelled days' km per litre, which is not the month's distance over its litres.
    double mean_km_per_litre = 0;
};

MonthSummary summarise_month(const MileageLines& lines);

/// What a save of a fuel list left unwritten, each line named by its car, date and litres.
struct SheetSave {
    /// Filled lines whose day is gone or whose litres are no amount.
    QStringList skipped;
    /// Lines that differ from what the list showed, but lack a text that their save needs.
    QStringList passed_over;

    bool complete() const { return skipped.isEmpty() && passed_over.isEmpty(); }
};

/// How a save names a line that it left unwritten: its car, date and litres, two blanks apart, and no blank at either
/// end.
QString name_of(const QString& car, const QString& date, const QString& litres);

/// Writes the filled lines into their own days and `reference` into the car, as one transaction. `listed` holds the
/// lines as their days hold them, so that a changed line that is not written can be told apart; once the save is
/// committed, it holds the lines that it wrote.
SheetSave save_month_sheet(Database& database, const QString& car, const MileageLines& lines, MileageLines& listed,
                           const QString& reference);

struct MileageSearch {
    /// When not empty, it overrules the route.
    QString car;
    QString route = all_routes;
    QDate first_day;
    QDate last_day;
};

/// The days that begin in the period: a route's by car and date, all others by date.
MileageLines search_mileage(Database& database, const MileageSearch& search);
/// A line for each registered car of the route that has a day in the period. Only refuelled days are summed.
MileageLines mileage_totals(Database& database, const MileageSearch& search);

} // namespace fenro
