/*
 * Checks, pads and reshapes dates, times of day and durations that are held as digit texts, and
 * converts them to and from QDate and QTime. Six-digit dates pass through Date_To_YMD8, which puts
 * them in the years 2000 to 2099. Input of an unfit length mostly gives an empty text or an
 * invalid date or time, which callers have to test for.
 */
#include "common/digit_texts.h"

#include "common/numbers.h"

#include <algorithm>

namespace fenro {

QString Pad_Two(const QString& text)
{
    return text.size() == 1 ? '0' + text : text;
}

QString Pad_Four(const QString& text)
{
    return text.size() > 4 ? QString() : text.rightJustified(4, '0');
}

QString zero_filled(qint64 number, int width)
{
    return QString::asprintf("%0*lld", width, number);
}

QString Date_To_YMD8(const QString& date)
{
    if (date.size() == 6)
        return "20" + date;
    return date.size() == 8 ? date : QString();
}

QString Date_To_Dash(const QString& date)
{
    QString text = Date_To_YMD8(date);
    // The later dash goes in first, so that position 4 still counts from the bare digits: 20240315
    // becomes 2024-03-15.
    return text.isEmpty() ? text : text.insert(6, '-').insert(4, '-');
}

QString Stamp_To_Dash(const QString& stamp)
{
    // Ten characters are a six-digit date with four more behind it, which are dropped.
    return Date_To_Dash(stamp.size() == 10 ? stamp.left(6) : stamp);
}

QString Date_To_MD(const QString& date)
{
    const bool known_length = date.size() == 4 || date.size() == 6 || date.size() == 8;
    return known_length && is_digits(date) ? date.right(4).insert(2, '/') : QString();
}

QString Time_To_HM(const QString& time)
{
    return time.size() == 4 && is_digits(time) ? QString(time).insert(2, ':') : QString();
}

QString Time_To_HMS(const QString& time)
{
    return time.size() == 6 && is_digits(time) ? QString(time).insert(4, ':').insert(2, ':') : QString();
}

QString duration_text(int minutes)
{
    return zero_filled(minutes / 60, 2) + ':' + zero_filled(minutes % 60, 2);
}

QString Minute_To_HM(int minute)
{
    // Whole days fall away, so 1500 gives 01:00, where duration_text gives 25:00.
    return duration_text(minute % (24 * 60));
}

int minute_of_day(const QString& time)
{
    const QString digits = QString(time).remove(':');
    // The hours need two digits, since the colon is gone before the cut: 9:30 would be read as
    // hour 93.
    return integer_of(digits.left(2)) * 60 + integer_of(digits.mid(2, 2));
}

std::optional<QString> day_time(const QString& stored)
{
    const QString time = stored.trimmed();
    // Must come before the padding, which would turn a blank into 0000, midnight.
    if (time.isEmpty())
        return time;
    const QString hhmm = Pad_Four(time);
    // The end of the day is let through here because the hour test below would refuse it.
    if (hhmm == "2400")
        return hhmm;
    if (!is_digits(hhmm) || hhmm.left(2).toInt() > 23 || hhmm.right(2).toInt() > 59)
        return std::nullopt;
    return hhmm;
}

QString day_time_text(const QString& stored)
{
    return Time_To_HM(day_time(stored).value_or(QString()));
}

QString typed_clock_time(const QString& text)
{
    const QString time = text.trimmed();
    const qsizetype colon = time.indexOf(':');
    // Without a colon the last two characters are the minutes and two hour digits are required:
    // 0930 passes and 930 does not, while 9:30 gives 09:30.
    const QString hours = colon < 0 ? time.chopped(std::min<qsizetype>(2, time.size())) : time.left(colon);
    const QString minutes = time.mid(colon < 0 ? hours.size() : colon + 1);
    const bool shaped = (colon < 0 ? hours.size() == 2 : hours.size() == 1 || hours.size() == 2) &&
                        minutes.size() == 2 && is_digits(hours) && is_digits(minutes);
    if (!shaped || hours.toInt() > 23 || minutes.toInt() > 59)
        return {};
    return Pad_Two(hours) + ':' + minutes;
}

QDate Text_To_Date(const QString& date)
{
    const QString text = Date_To_YMD8(date);
    return is_digits(text) ? QDate(text.left(4).toInt(), text.mid(4, 2).toInt(), text.right(2).toInt()) : QDate();
}

QTime Text_To_Time(const QString& time)
{
    if ((time.size() != 4 && time.size() != 6) || !is_digits(time))
        return {};
    // Four digits leave nothing after the minutes, which toInt reads as 0 seconds.
    return {time.left(2).toInt(), time.mid(2, 2).toInt(), time.mid(4).toInt()};
}

QString ymd6(QDate date)
{
    // The century is lost: 1924 and 2024 give the same text, which fits_ymd6 can tell beforehand.
    return ymd8(date).right(6);
}

QString ymd8(QDate date)
{
    return date.isValid() ? zero_filled(date.year() * 10000LL + date.month() * 100 + date.day(), 8) : QString();
}

bool fits_ymd6(QDate date)
{
    return date.year() / 100 == 20;
}

QString ymd6_bound(QDate date)
{
    // An invalid date is caught first, as clamping would make it 000101. A date in 1998 gives
    // 000101, one in 2100 gives 991231.
    return date.isValid() ? ymd6(std::clamp(date, QDate(2000, 1, 1), QDate(2099, 12, 31))) : QString();
}

QString month_start(const QString& month)
{
    return month + "01";
}

QString month_end(const QString& month)
{
    // An upper bound for comparing texts, not always a real day: 240231 sorts after each day of
    // that February, but Text_To_Date finds it invalid.
    return month + "31";
}

} // namespace fenro
