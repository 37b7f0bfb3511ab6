/*
 * Reads recorded days from D_D1 into lines of display texts, works out their km per litre and
 * writes edited lines back. The month sheet and the search both read through select_lines, and the
 * totals group a search by car. Figures stay texts in the cells and are parsed by
 * MileageLine::number when a calculation needs them. Saving compares edited lines with the listed
 * ones row by row, so both lists must keep the same order.
 */
#include "fuel/mileage.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "texts/standard.h"

#include <cmath>
#include <map>

namespace fenro {
namespace {

using enum MileageLine::Column;

// The condition is pasted into the SQL, with its ORDER BY at the end, so it must be fixed text
// with a ? for each value.
MileageLines select_lines(Database& database, const QString& condition, const SqlValues& values)
{
    const QString sql = "SELECT D_F1, D_F2, D_F4, D_F8, trim(D_F30), trim(D_F31) FROM D_D1 WHERE " + condition;
    MileageLines lines;
    for (Recordset day = database.query(sql, values); day.next();) {
        const std::optional<double> km = day_km(day.text(3));
        // The cells follow the order of MileageLine::Column. Without a usable distance, both the
        // km and the stored km per litre are left empty, while the litres are still shown.
        lines.push_back({{day.text(1), dashed_date(day.text(2)), km ? number_text(*km) : QString(), day.text(4),
                          km ? day.text(5) : QString()},
                         day.text(0)});
    }
    return lines;
}

MileageLine total_of(const QString& car, const MileageLines& days)
{
    double km = 0;
    double litres = 0;
    // Distance and litres must come from the same days: 100 km on 10 litres and a day of 50 km
    // without litres give 100 km, 10 litres and 10.00.
    for (const MileageLine& day : days)
        if (const auto refuelled = day.number(Litres); refuelled && day.number(Km)) {
            km += day.number(Km).value_or(0);
            litres += *refuelled;
        }
    const auto mileage = km_per_litre(km, litres);
    return {{car, {}, number_text(km), number_text(litres), mileage ? ' ' + format_number(*mileage, "##0.00") : ""}};
}

/// A line is written only with both its litres and its km per litre: 0 litres typed over none leave the km per litre
/// empty, and must not make a refuelled day of it.
bool is_filled(const MileageLine& line)
{
    return !line.cells[Litres].trimmed().isEmpty() && !line.cells[KmPerLitre].trimmed().isEmpty();
}

/// False when the litres are no amount or the day is gone. 0 litres keep the km per litre that the line shows.
bool save_line(Database& database, const MileageLine& line)
{
    const auto litres = litres_of(line.cells[Litres]);
    if (!litres)
        return false;
    const auto mileage = line.number(KmPerLitre);
    return database.update("D_D1", {{"D_F1", line.key},
                                    {"D_F30", format_number(*litres, "##0.00")},
                                    {"D_F31", mileage ? SqlValue(format_number(*mileage, "##0.00")) : std::nullopt}});
}

} // namespace

std::optional<double> litres_of(const QString& text)
{
    const auto number = to_number(text);
    // An empty optional compares as less than 0, so this one test turns away both negative numbers
    // and texts that are no number.
    return number >= 0 ? number : std::nullopt;
}

std::optional<double> km_per_litre(double km, double litres)
{
    if (litres <= 0)
        return std::nullopt;
    // 250 km on 30 litres give 8.33. A tiny amount of litres can overflow the quotient to
    // infinity, which is returned as no value.
    const double mileage = round_half_away(km / litres, 2);
    return std::isfinite(mileage) ? std::optional(mileage) : std::nullopt;
}

QString dashed_date(const QString& date)
{
    return date.left(2) + '-' + date.mid(2, 2) + '-' + date.mid(4, 2);
}

void set_reference_mileage(Database& database, const QString& car, const QString& mileage)
{
    if (to_number(mileage) > 0)
        database.update("S_D1", {{"D_F1", car}, {"D_F10", mileage}});
}

std::optional<double> MileageLine::number(Column column) const
{
    return to_number(cells[column]);
}

QStringList month_sheet_headings()
{
    return {Text::CarCode, Text::OperationDate, Text::OperationDistance, Text::Refuelling, Text::DailyFuelEconomy};
}

QStringList mileage_search_headings()
{
    return {Text::CarCode, Text::OperationDate, Text::OperatingDistance, Text::Refuelling, Text::FuelExpense};
}

MileageLines month_sheet(Database& database, const CarMonth& choice)
{
    const QString month = choice.year + choice.month;
    MileageLines lines = select_lines(database, "D_F2 = ? AND D_F4 BETWEEN ? AND ? ORDER BY D_F4, D_F1",
                                      {choice.car, month_start(month), month_end(month)});
    // A stored km per litre is kept when both texts are there. A line without litres has its km
    // per litre emptied, since computed_mileage takes missing litres as 0.
    for (MileageLine& line : lines)
        if (line.cells[Litres].isEmpty() || line.cells[KmPerLitre].isEmpty())
            line.cells[KmPerLitre] = computed_mileage(line);
    return lines;
}

QString computed_mileage(const MileageLine& line)
{
    const auto km = line.number(Km);
    const auto mileage = km ? km_per_litre(*km, line.number(Litres).value_or(0)) : std::nullopt;
    return mileage ? number_text(*mileage) : QString();
}

MonthSummary summarise_month(const MileageLines& lines)
{
    double litres = 0;
    double mileages = 0;
    int count = 0;
    for (const MileageLine& line : lines) {
        litres += line.number(Litres).value_or(0);
        // The litres above count even when the line has no km per litre, but the mean needs both.
        // 10 litres at 8.00 and 30 litres at 10.00 give a mean of 9.00, where distance over litres
        // would be 9.50.
        if (line.number(Litres) && line.number(KmPerLitre)) {
            mileages += *line.number(KmPerLitre);
            ++count;
        }
    }
    return {litres, litres != 0 && count > 0 ? round_half_away(mileages / count, 2) : 0};
}

QString name_of(const QString& car, const QString& date, const QString& litres)
{
    return (car + "  " + date + "  " + litres).trimmed();
}

SheetSave save_month_sheet(Database& database, const QString& car, const MileageLines& lines, MileageLines& listed,
                           const QString& reference)
{
    Transaction transaction(database);
    set_reference_mileage(database, car, reference);
    SheetSave save;
    // The new state is built in a copy and moved into `listed` after the commit, so an exception
    // on the way leaves `listed` as it was.
    MileageLines now_listed = listed;
    now_listed.resize(std::max(now_listed.size(), lines.size()));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const MileageLine& line = lines[row];
        if (!is_filled(line)) {
            // An incomplete line that still equals its listed one is passed over silently. A row
            // beyond the listed ones has nothing to be compared with and is named.
            if (row >= listed.size() || listed[row].cells != line.cells)
                save.passed_over << name_of(car, line.cells[Date], line.cells[Litres]);
        } else if (save_line(database, line)) {
            now_listed[row] = line;
        } else {
            save.skipped << name_of(car, line.cells[Date], line.cells[Litres]);
        }
    }
    transaction.commit();
    listed = std::move(now_listed);
    return save;
}

MileageLines search_mileage(Database& database, const MileageSearch& search)
{
    const SqlValue first = ymd6_bound(search.first_day);
    const SqlValue last = ymd6_bound(search.last_day);
    if (!search.car.isEmpty())
        return select_lines(database, "D_F2 = ? AND D_F4 BETWEEN ? AND ? ORDER BY D_F4, D_F1",
                            {search.car, first, last});
    if (search.route == all_routes)
        return select_lines(database, "D_F4 BETWEEN ? AND ? ORDER BY D_F4, D_F1", {first, last});
    return select_lines(
        database, "D_F2 IN (SELECT D_F1 FROM S_D1 WHERE D_F22 = ?) AND D_F4 BETWEEN ? AND ? ORDER BY D_F2, D_F4, D_F1",
        {search.route, first, last});
}

MileageLines mileage_totals(Database& database, const MileageSearch& search)
{
    std::map<QString, MileageLines> days_of_car;
    // The empty car makes the search go by route, even when search.car is set.
    for (const MileageLine& day : search_mileage(database, {{}, search.route, search.first_day, search.last_day}))
        days_of_car[day.cells[CarCode]].push_back(day);

    MileageLines totals;
    // list_cars sets the order of the totals, and days of a car that it does not return are
    // dropped. Looking up a car without days adds an empty entry to the map, which the test passes
    // over.
    for (const auto& car : list_cars(database, search.route))
        if (const MileageLines& days = days_of_car[car.code]; !days.empty())
            totals.push_back(total_of(car.code, days));
    return totals;
}

} // namespace fenro
