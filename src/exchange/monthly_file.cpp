#include "exchange/monthly_file.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "platform/files.h"

#include <algorithm>

namespace fenro {
namespace {

constexpr int scrambling_offset = 100;

struct LineField {
    /// Of D_D1; null for the company code.
    const char* column;
    int least_digits;
    /// Read as every window reads a count.
    bool count = false;
};

/// These are texts, and a serial number may hold letters.
constexpr LineField identity_fields[] = {{"D_F4", 6},  {"D_F5", 4},  {"D_F7", 4},
                                         {nullptr, 8}, {"D_F25", 8}, {"D_F24", 8}};
constexpr LineField figure_fields[] = {{"D_F8", 6},        {"D_F17", 4},       {"D_F15", 4, true}, {"D_F12", 2, true},
                                       {"D_F10", 2, true}, {"D_F11", 2, true}, {"D_F9", 4},        {"D_F14", 2, true}};

QString line_of(const Recordset& day, const QString& company_code)
{
    QString line;
    for (const LineField& field : identity_fields)
        line += Line_Data_Comp(
            (field.column ? day.text(field.column).trimmed() : company_code).rightJustified(field.least_digits, '0'));
    for (const auto& [column, least_digits, count] : figure_fields) {
        const double figure = count ? whole_count_of(day.text(column)) : day.number(column);
        line += Line_Data_Comp(zero_filled(qRound64(std::clamp(figure, 0.0, 1e15)), least_digits));
    }
    return line + "\r\n";
}

} // namespace

QString Line_Data_Comp(const QString& digits)
{
    const QString pairs = digits.size() % 2 == 0 ? digits : '0' + digits;
    QByteArray bytes;
    for (qsizetype i = 0; i < pairs.size(); i += 2)
        bytes += static_cast<char>(integer_of(pairs.mid(i, 2)) + scrambling_offset);
    return bytes.toHex().toUpper();
}

QString DB_To_File(Program& app, const QString& month)
{
    if (!is_digits(month)) // it may come from an imported record, and becomes part of a path
        return {};
    const QString& company_code = app.Obj_Config.S_CompanyCode;
    QByteArray lines;
    for (Recordset days =
             app.database().query("SELECT * FROM D_D1 WHERE substr(D_F4,1,4) = ? ORDER BY D_F4, D_F1", {month});
         days.next();)
        lines += line_of(days, company_code).toLatin1();
    if (lines.isEmpty())
        return {};

    const QString path = app.pack_folder() + '/' + company_code + month + ".SAM";
    write_file(path, lines);
    return path;
}

} // namespace fenro
