/*
 * Entry boxes for dates and times, with an input mask that supplies the separators. No value is
 * stored: date() and time() parse the displayed text at each call. A change of text, typed or set
 * by the program, leads to DigitsBox::review, which asks the subclass through has_value whether
 * the text can be read, colours it, and emits changed if the readable text is not the one last
 * reported.
 */
#include "platform/widgets/date_boxes.h"

#include "platform/widgets/icons.h"
#include "platform/widgets/theme.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QWidgetAction>

#include <algorithm>
#include <utility>

namespace fenro {
namespace {

constexpr int calendar_button_width = 4; // characters
constexpr QStringView minutes_format = u"HH:mm";

QString input_mask(const QString& format)
{
    QString mask;
    // "MM/dd/yyyy" becomes 99\/99\/9999;_ where 9 takes a digit, the backslash makes the separator
    // literal and the underscore shows a blank place.
    for (const QChar letter : format)
        mask += QStringView(u"yMdHms").contains(letter) ? QString("9") : QString('\\') + letter;
    return mask + ";_";
}

template <class Value>
std::optional<Value> if_valid(Value value)
{
    return value.isValid() ? std::optional(value) : std::nullopt;
}

} // namespace

DigitsBox::DigitsBox(const QString& name, const QString& format, int room)
    : LineBox(name, format.size() + room), format_(format)
{
    setInputMask(input_mask(format));
    // Connected only after the mask is set, which may itself change the text: review calls
    // has_value, which is still pure virtual during this constructor.
    connect(this, &QLineEdit::textChanged, this, &DigitsBox::review);
}

bool DigitsBox::is_blank() const
{
    return std::ranges::none_of(text(), [](QChar letter) { return letter.isDigit(); });
}

void DigitsBox::focusInEvent(QFocusEvent* event)
{
    LineBox::focusInEvent(event);
    // Coming back from another window or a popup leaves the selection alone. The base class goes
    // first, as it may move the cursor, which would drop the selection.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        selectAll();
}

void DigitsBox::mouseReleaseEvent(QMouseEvent* event)
{
    LineBox::mouseReleaseEvent(event);
    // A click in an empty box would leave the cursor between the blanks, and typing would start in
    // the middle.
    if (is_blank())
        setCursorPosition(0);
}

void DigitsBox::review()
{
    const bool readable = has_value();
    QPalette colours = palette();
    // The disabled group is left out, so a disabled box keeps its usual text colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Text,
                         readable || is_blank() ? QPalette().color(group, QPalette::Text) : Theme::wrong);
    setPalette(colours);

    // Unreadable digits count as empty, so typing 03/06/2025 into a blank DateBox emits changed
    // once, at the last digit.
    const QString value = readable ? text() : QString();
    // The new value is stored before the signal goes out, so a slot that sets the box again is
    // compared with the present value.
    if (std::exchange(reported_, value) != value)
        emit changed();
}

DateBox::DateBox(const QString& name) : DigitsBox(name, usual_format, calendar_button_width)
{
    connect(addAction(icon(Icon::Calendar), TrailingPosition), &QAction::triggered, this, &DateBox::open_calendar);
}

std::optional<QDate> DateBox::date() const
{
    // displayText keeps blank places as underscores, which match no date, so a half-typed one
    // reads as none.
    return if_valid(QDate::fromString(displayText(), format()));
}

void DateBox::set_date(std::optional<QDate> date)
{
    // An invalid QDate turns into the empty string, which leaves just the blank mask.
    setText(date.value_or(QDate()).toString(format()));
}

QString DateBox::ymd8() const
{
    return date().value_or(QDate()).toString("yyyyMMdd");
}

QString DateBox::ymd6() const
{
    return ymd8().right(6);
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 || event->keyCombination() == (Qt::ALT | Qt::Key_Down))
        open_calendar();
    else
        DigitsBox::keyPressEvent(event);
}

void DateBox::open_calendar()
{
    // The calendar button and the keys work in a read-only box too, so the check is made here for
    // both.
    if (isReadOnly())
        return;
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setSelectedDate(date().value_or(QDate::currentDate()));

    auto* popup = new QMenu(this);
    // The menu owns the action and the action its calendar, so closing the menu deletes all three.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    auto* holder = new QWidgetAction(popup);
    holder->setDefaultWidget(calendar);
    popup->addAction(holder);

    // Takes a click as well as the Enter key. setText resets the modified flag, so the flag is set
    // only after set_date.
    for (const auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated})
        connect(calendar, picked, this, [this, popup](QDate day) {
            popup->close();
            set_date(day);
            setModified(true); // picking a day counts as typing it
        });
    popup->popup(mapToGlobal(rect().bottomLeft()));
    calendar->setFocus();
}

TimeBox::TimeBox(const QString& name, Shows shows, DayEnd day_end)
    : DigitsBox(name, shows == Shows::Seconds ? QString("HH:mm:ss") : minutes_format.toString()), day_end_(day_end)
{
}

std::optional<QTime> TimeBox::time() const
{
    const QString shown = displayText();
    // What follows HH:mm. "09:05:__" has no digit there and reads as 09:05:00; "09:05:3_" goes on
    // to the full format, which refuses it. In a box without seconds this part is empty.
    const QStringView seconds = QStringView(shown).sliced(std::min(shown.size(), minutes_format.size()));
    if (std::ranges::none_of(seconds, [](QChar letter) { return letter.isDigit(); }))
        return if_valid(QTime::fromString(QStringView(shown).left(minutes_format.size()), minutes_format));
    return if_valid(QTime::fromString(shown, format()));
}

void TimeBox::set_time(std::optional<QTime> time)
{
    setText(time.value_or(QTime()).toString(format()));
}

void TimeBox::set_digits(const QString& digits)
{
    if (day_end_ == DayEnd::Taken && (digits == u"2400" || digits == u"240000")) {
        // QTime cannot hold 24:00, so it is written as text: "24:00", or "24:00:00" with seconds.
        QString shown = format();
        return setText(shown.replace("HH", "24").replace("mm", "00").replace("ss", "00"));
    }
    // Any other shape becomes an invalid time, which empties the box, as does "2560". In a box
    // with seconds "0905" shows as 09:05:00.
    const bool shaped = (digits.size() == 4 || digits.size() == 6) &&
                        std::ranges::all_of(digits, [](QChar letter) { return letter >= '0' && letter <= '9'; });
    set_time(shaped ? QTime::fromString(digits, digits.size() == 4 ? "HHmm" : "HHmmss") : QTime());
}

bool TimeBox::is_day_end() const
{
    // Seconds left blank are 0, as in any other time.
    const QString shown = displayText();
    // The slice needs at least five characters, which startsWith has made sure of. "24:00:0_" is a
    // day's end, "24:00:30" is not.
    return day_end_ == DayEnd::Taken && shown.startsWith(u"24:00") &&
           std::ranges::none_of(QStringView(shown).sliced(minutes_format.size()),
                                [](QChar letter) { return letter.isDigit() && letter != '0'; });
}

QString TimeBox::hhmm() const
{
    return is_day_end() ? QString("2400") : time().value_or(QTime()).toString("HHmm");
}

} // namespace fenro
