#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Dates and times are kept as digit texts: YYMMDD in the century 20, YYYYMMDD, hhmm, hhmmss. A formatter that is
// given a text of another shape returns the empty text.
namespace fenro {

/// A text of one character gets a leading "0"; any other stays as it is.
QString Pad_Two(const QString& text);
/// Filled with leading "0" to four characters; a longer text gives the empty text.
QString Pad_Four(const QString& text);
/// The number with leading "0" up to `width` digits.
QString zero_filled(qint64 number, int width);

/// YYMMDD or YYYYMMDD as YYYYMMDD.
QString Date_To_YMD8(const QString& date);
/// YYMMDD or YYYYMMDD as YYYY-MM-DD.
QString Date_To_Dash(const QString& date);
/// The same, and also the date of a stamp YYMMDDhhmm.
QString Stamp_To_Dash(const QString& stamp);
/// MMDD, YYMMDD or YYYYMMDD as MM/DD.
QString Date_To_MD(const QString& date);

/// hhmm as hh:mm.
QString Time_To_HM(const QString& time);
/// hhmmss as hh:mm:ss.
QString Time_To_HMS(const QString& time);
/// A length of time as hh:mm. Unlike a clock time it does not wrap: a whole day is 24:00.
QString duration_text(int minutes);
/// The clock time hh:mm that many minutes after midnight; 1440 is 00:00 again.
QString Minute_To_HM(int minute);
/// The minutes after midnight of hhmm or hh:mm; what is missing counts as 0. 24:00 is 1440.
int minute_of_day(const QString& time);
/// The one reading of a day's stored start or end time, `D_D1.D_F5` and `D_F7`: the clock time hhmm, blanks around
/// it aside and filled with leading "0" to four digits ("830" is 08:30), or "2400", the end of the day, which is its
/// minute 1440 and shows as 24:00. A Null, empty or blank time is the empty text, which counts as 00:00 and shows no
/// time. Nothing for a time that is none: one that holds anything but digits, has more than four or lies outside
/// 00:00 to 24:00 ("12ab", "06000", "2575", "0860").
std::optional<QString> day_time(const QString& stored);
/// A day's stored time by that reading, as hh:mm; the empty text where it has none.
QString day_time_text(const QString& stored);
/// A clock time that the user typed as hh:mm, h:mm or hhmm, as hh:mm; the empty text for any other text and for a time
/// outside 00:00 to 23:59.
QString typed_clock_time(const QString& text);

/// YYMMDD or YYYYMMDD as a date, which is invalid for any other text and for a day that does not exist.
QDate Text_To_Date(const QString& date);
/// hhmm or hhmmss as a time, invalid for any other text.
QTime Text_To_Time(const QString& time);
/// YYMMDD.
QString ymd6(QDate date);
/// YYYYMMDD.
QString ymd8(QDate date);

/// Whether six digits can name the date: one of another century would come back from them as another date.
bool fits_ymd6(QDate date);
/// YYMMDD for an end of a period, which may lie beyond the century that the records know.
QString ymd6_bound(QDate date);

// The bounds of the days of a month YYMM, as YYMMDD. They are compared as texts, so every month may end on the 31st.
QString month_start(const QString& month);
QString month_end(const QString& month);

} // namespace fenro
