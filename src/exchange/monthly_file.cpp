#include "exchange/monthly_file.h"

#include "common/digit_texts.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "platform/files.h"

#include <algorithm>

namespace fenro {
namespace {

constexpr int scrambling_offset = 100;

struct LineField {
    enum Reading { Count, LongCount, Distance };
    /// Of D_D1; null for the company code.
    const char* column;
    int least_digits;
    /// Every figure is read as the windows and the printed forms read it.
    Reading reading = Count;
};

/// These are texts, and a serial number may hold letters. A time is written as `line_time` gives it.
struct IdentityField {
    /// Of D_D1; null for the company code.
    const char* column;
    int least_digits;
    bool is_time = false;
};

constexpr IdentityField identity_fields[] = {{"D_F4", 6},  {"D_F5", 4, true}, {"D_F7", 4, true},
                                             {nullptr, 8}, {"D_F25", 8},      {"D_F24", 8}};
using enum LineField::Reading;
/// The distance, the long-driving minutes, the counts, and the engine revolutions, which outgrow an int.
constexpr LineField figure_fields[] = {{"D_F8", 6, Distance}, {"D_F17", 4}, {"D_F15", 4},           {"D_F12", 2},
                                       {"D_F10", 2},          {"D_F11", 2}, {"D_F9", 4, LongCount}, {"D_F14", 2}};

std::optional<qint64> figure_of(const Recordset& day, const LineField& field)
{
    const QString text = day.text(field.column);
    switch (field.reading) {
    case Count:
        return whole_count_of(text);
    case LongCount:
        return long_count_of(text);
    case Distance:
        return day_tenths_km(text);
    }
    return std::nullopt;
}

/// A time as the line carries it, in four digits: its clock time by the one reading of times, and the stored digits of
/// one that is no clock time ("2575", "0860"), blanks around them aside and filled with leading "0", which the line
/// passes on as they are, so that the server still gets the day. Nothing for a time that cannot pass: one that holds
/// anything but digits ("12ab"), or more digits than its four places, which would shift every later field.
std::optional<QString> line_time(const QString& stored)
{
    if (const std::optional<QString> time = day_time(stored))
        return Pad_Four(*time);
    const QString digits = stored.trimmed();
    return digits.size() <= 4 && is_digits(digits) ? std::optional(Pad_Four(digits)) : std::nullopt;
}

/// Nothing for a day whose distance is no number or whose time cannot pass: it has no line, and the log names it.
std::optional<QString> line_of(const Recordset& day, const QString& company_code,
                               std::source_location file = std::source_location::current())
{
    QString line;
    for (const IdentityField& field : identity_fields) {
        QString text = field.column ? day.text(field.column).trimmed() : company_code;
        if (field.is_time) {
            const std::optional<QString> time = line_time(text);
            if (!time) {
                Error_Location(1108, QString("%1 of %2 is no time of four digits").arg(field.column, day.text("D_F1")),
                               file);
                return std::nullopt;
            }
            text = *time;
        }
        line += Line_Data_Comp(text.rightJustified(field.least_digits, '0'));
    }
    for (const LineField& field : figure_fields) {
        const std::optional<qint64> figure = figure_of(day, field);
        if (!figure) {
            Error_Location(1108, QString("%1 of %2 is no number").arg(field.column, day.text("D_F1")), file);
            return std::nullopt;
        }
        line += Line_Data_Comp(zero_filled(std::clamp<qint64>(*figure, 0, 1'000'000'000'000'000), field.least_digits));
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
        if (const std::optional<QString> line = line_of(days, company_code))
            lines += line->toLatin1();
    if (lines.isEmpty())
        return {};

    const QString path = app.pack_folder() + '/' + company_code + month + ".SAM";
    write_file(path, lines);
    return path;
}

} // namespace fenro
