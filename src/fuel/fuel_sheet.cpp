/*
 * Turns a fuel sheet into refuellings. The month from B1 is read first and handed to
 * read_fuel_sheet(), which finds the end of the car rows and then goes through the day columns of
 * each car. Unusable cells are collected by address and do not stop the reading.
 */
#include "fuel/fuel_sheet.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "fuel/mileage.h"

#include <QRegularExpression>

namespace fenro {
namespace {

constexpr int day_row = 2;
constexpr int first_car_row = 3;
constexpr int last_searched_row = 400;
constexpr int first_day_column = 2;
constexpr int last_day_column = 32;

QString month_text(const XlsSheet& sheet)
{
    const CellValue cell = sheet.value("B1");
    if (cell.kind == CellKind::Date || cell.kind == CellKind::DateTime)
        return sheet.moment("B1").toString("yyyyMM");
    // A number drops the last digit of 2024.10.
    const QString text = sheet.text("B1");
    // 2024.1 becomes 2024.10, while 2024.05 has two digits and stays. 2024.5 becomes 2024.50,
    // which fuel_sheet_month() rejects.
    return cell.kind == CellKind::Number && text.section('.', 1).size() == 1 ? text + '0' : text;
}

void read_car_row(const XlsSheet& sheet, int row, const QString& month, FuelSheet& result)
{
    for (int column = first_day_column; column <= last_day_column; ++column) {
        const QString litres = sheet.text({row, column});
        if (litres.isEmpty())
            continue;
        const QString day = Pad_Two(sheet.text({day_row, column}));
        // With exactly two digits, text order is number order: 05 passes, 00 and 32 fail.
        const bool has_day = is_digits(day) && day.size() == 2 && day >= "01" && day <= "31";
        if (has_day)
            result.entries.push_back({car_code_in(sheet, {row, 1}), dashed_date(month + day), litres});
        if (!has_day || !litres_of(litres))
            result.invalid_cells << CellAddress(row, column).text();
    }
}

} // namespace

QString car_code_in(const XlsSheet& sheet, CellAddress cell)
{
    const QString text = sheet.text(cell);
    // Padding does not shorten: 7 becomes 0007, 12345 stays.
    return sheet.value(cell).kind == CellKind::Number && is_digits(text) ? text.rightJustified(4, '0') : text;
}

std::optional<QString> fuel_sheet_month(const XlsSheet& sheet)
{
    // The month needs both digits: 2024/05 gives 2405, while 2024/5 gives nothing.
    static const QRegularExpression form(R"(^20(\d\d)\D*(0[1-9]|1[0-2])$)");
    const auto match = form.match(month_text(sheet));
    return match.hasMatch() ? std::optional(match.captured(1) + match.captured(2)) : std::nullopt;
}

std::optional<FuelSheet> read_fuel_sheet(const XlsSheet& sheet, const QString& month)
{
    int end = first_car_row;
    while (!sheet.text({end, 1}).isEmpty())
        ++end;
    // The first empty cell in column A ends the cars, and those below such a gap are not read. A
    // last car in row 399 makes end 400 and passes; one in row 400 makes it 401 and does not.
    if (end == first_car_row || end > last_searched_row)
        return std::nullopt;

    FuelSheet result;
    for (int row = first_car_row; row < end; ++row)
        read_car_row(sheet, row, month, result);
    return result;
}

} // namespace fenro
