#include "platform/cell_value.h"

#include "platform/rounding.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace fenro {
namespace {

constexpr double seconds_per_day = 24 * 60 * 60;
constexpr int exact_digits = 15;

std::optional<CellValue> parse_number(QStringView text)
{
    static const QLocale notation(QLocale::English, QLocale::UnitedStates);
    const auto belongs = [&](QChar c) { return is_digit(c) || QStringView(u"+-,.").contains(c); };
    if (!std::ranges::all_of(text, belongs) || std::ranges::count_if(text, is_digit) > exact_digits)
        return std::nullopt;

    bool valid = false;
    const double number = notation.toDouble(text, &valid);
    const qsizetype point = text.indexOf(u'.');
    if (!valid)
        return std::nullopt;
    CellValue value(number, point < 0 ? 0 : text.size() - point - 1);
    value.grouped = text.contains(u',');
    return value;
}

QDate parse_date(const QString& text)
{
    static const QRegularExpression form(R"(^(?|(\d{4}|\d\d)([-/.])(\d\d?)\2(\d\d?)|(\d{4}|\d\d)()(\d\d)(\d\d))$)");
    const auto match = form.match(text);
    const int century = match.capturedLength(1) == 2 ? 2000 : 0;
    return {century + match.capturedView(1).toInt(), match.capturedView(3).toInt(), match.capturedView(4).toInt()};
}

std::optional<double> parse_seconds(const QString& text)
{
    static const QRegularExpression form(R"(^(\d{1,7}):([0-5]?\d)(?::([0-5]?\d))?$)");
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.capturedView(1).toInt() * 3600.0 + match.capturedView(2).toInt() * 60 + match.capturedView(3).toInt();
}

/// Spreadsheet programs disagree about the days before March 1900.
std::optional<double> midnight_seconds(QDate date)
{
    if (!date.isValid() || date < QDate(1900, 3, 1) || date.year() > 9999)
        return std::nullopt;
    return QDate(1899, 12, 30).daysTo(date) * seconds_per_day;
}

} // namespace

// Widening alone would turn 5.2 into 5.19999980926514.
CellValue::CellValue(float number) : CellValue(QString::number(number, 'g', 7).toDouble()) {}

CellValue::CellValue(double number, std::optional<int> decimals)
{
    if (!std::isfinite(number))
        return;
    this->kind = CellKind::Number;
    this->number = number;
    this->decimals = decimals;
}

CellValue::CellValue(CellKind kind, double seconds)
{
    if (seconds < 0) { // a time cell cannot show it
        const qint64 minutes = std::llround(-seconds / 60);
        text = QString("-%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0'));
    } else if (std::isfinite(seconds)) {
        this->kind = kind;
        number = std::round(seconds) / seconds_per_day;
    }
}

CellValue::CellValue(QDate date)
{
    const auto seconds = midnight_seconds(date);
    *this = seconds ? CellValue(CellKind::Date, *seconds) : CellValue(date.toString(Qt::ISODate));
}

CellValue::CellValue(QTime time)
{
    if (time.isValid())
        *this = CellValue(CellKind::Time, time.msecsSinceStartOfDay() / 1000);
}

CellValue::CellValue(const QDateTime& moment)
{
    const auto seconds = midnight_seconds(moment.date());
    *this = seconds ? CellValue(CellKind::DateTime, *seconds + moment.time().msecsSinceStartOfDay() / 1000)
                    : CellValue(moment.toString(Qt::ISODate));
}

CellValue CellValue::as_written(QString text)
{
    CellValue value(std::move(text));
    value.converts = false;
    return value;
}

CellValue CellValue::parse(const QString& text, CellKind kind)
{
    if (kind == CellKind::Text)
        return text;
    const QString bare = text.trimmed();
    if (bare.isEmpty())
        return {};
    if (kind == CellKind::Number)
        return parse_number(bare).value_or(text);

    if (kind == CellKind::Time || kind == CellKind::Duration) {
        const auto seconds = parse_seconds(bare);
        // "24:00" would show as 00:00 in a time of day.
        return seconds ? CellValue(*seconds < seconds_per_day ? kind : CellKind::Duration, *seconds) : text;
    }
    const bool has_time = kind == CellKind::DateTime;
    const auto day = midnight_seconds(parse_date(has_time ? bare.section(' ', 0, 0) : bare));
    const auto time = has_time ? parse_seconds(bare.section(' ', 1).trimmed()) : 0.0;
    return day && time ? CellValue(kind, *day + *time) : text;
}

} // namespace fenro
