#pragma once

#include "platform/widgets/boxes.h"

#include <QDate>
#include <QTime>

#include <optional>

namespace fenro {

/// What the date and time boxes share. They are typed as plain digits and supply the separators themselves. They start
/// empty, and `clear` empties them. Digits that make no date or time are shown in red and read as empty.
class DigitsBox : public LineBox {
    Q_OBJECT

public:
    /// Holds no digit at all, as opposed to digits that cannot be read.
    bool is_blank() const;

signals:
    /// The value is another one, or became or ceased to be empty, whether by the user's doing or the program's.
    void changed();

protected:
    /// `format` is made of yyyy, MM, dd, HH, mm, ss and separators. `room` is the characters to leave free behind it.
    DigitsBox(const QString& name, const QString& format, int room = 0);

    const QString& format() const { return format_; }
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    virtual bool has_value() const = 0;
    void review();

    QString format_;
    QString reported_;
};

/// A date. Its button, F4 and Alt+Down open a calendar.
class DateBox : public DigitsBox {
    Q_OBJECT

public:
    static constexpr const char* usual_format = "MM/dd/yyyy";

    explicit DateBox(const QString& name);

    std::optional<QDate> date() const;
    /// No date, or an invalid one, empties the box.
    void set_date(std::optional<QDate> date);

    QString ymd8() const; ///< "20250306", or the empty text
    QString ymd6() const; ///< "250306", or the empty text

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool has_value() const override { return date().has_value(); }
    void open_calendar();
};

/// A time of day, shown as HH:mm, or as HH:mm:ss where the seconds are shown. Seconds left blank are 0.
class TimeBox : public DigitsBox {
    Q_OBJECT

public:
    enum class Shows { Minutes, Seconds };

    /// Whether the box also takes 24:00, the end of a day, which is no time of day and so no `time()`.
    enum class DayEnd { Refused, Taken };

    explicit TimeBox(const QString& name, Shows shows = Shows::Minutes, DayEnd day_end = DayEnd::Refused);

    std::optional<QTime> time() const;
    /// No time, or an invalid one, empties the box.
    void set_time(std::optional<QTime> time);
    /// hhmm or hhmmss, and "2400" or "240000" where the box takes the end of a day; any other text empties the box.
    void set_digits(const QString& digits);

    QString hhmm() const; ///< "0905", "2400" for the end of a day, or the empty text

private:
    bool is_day_end() const;
    bool has_value() const override { return time().has_value() || is_day_end(); }

    DayEnd day_end_;
};

} // namespace fenro
