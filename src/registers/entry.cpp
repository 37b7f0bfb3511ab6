/*
 * Lets the windows treat an entry alike whatever kind of box it has. The box is a variant of
 * pointers; Reader and Writer turn its content into text and back, and the stored form is
 * converted on top of that.
 */
#include "registers/entry.h"

#include "common/digit_texts.h"
#include "common/numbers.h"

namespace fenro {
namespace {

// An empty number gives an empty text, not 0. A choice is read as its index.
struct Reader {
    QString operator()(const TextBox* box) const { return box->text(); }
    QString operator()(const NumberBox* box) const { return box->value() ? number_text(*box->value()) : QString(); }
    QString operator()(const DateBox* box) const { return box->ymd8(); }
    QString operator()(const TimeBox* box) const { return box->hhmm(); }
    QString operator()(const ColumnCombo* box) const { return box->text(); }
    QString operator()(const ChoiceBox* box) const { return QString::number(box->currentIndex()); }
};

// Holds the text by reference, so it serves only for the duration of one visit.
struct Writer {
    const QString& text;

    void operator()(TextBox* box) const { box->setText(text); }
    void operator()(NumberBox* box) const { box->set_value(to_number(text)); }
    void operator()(DateBox* box) const { box->set_date(is_now() ? QDate::currentDate() : Text_To_Date(text)); }
    void operator()(TimeBox* box) const { is_now() ? box->set_time(QTime::currentTime()) : box->set_digits(text); }
    void operator()(ColumnCombo* box) const { box->set_text(text); }
    void operator()(ChoiceBox* box) const { box->setCurrentIndex(integer_of(text)); }

    // This marker stands for the current moment in date and time boxes only; other boxes take it
    // like any text.
    bool is_now() const { return text == Entry::now; }
};

} // namespace

QWidget* Entry::widget() const
{
    return std::visit([](QWidget* widget) { return widget; }, box);
}

QString Entry::text() const
{
    return std::visit(Reader(), box);
}

void Entry::set_text(const QString& text) const
{
    std::visit(Writer{text}, box);
}

// A blank text box or combo yields an empty text, so it can be stored as cleared; any other blank
// box yields no value.
std::optional<QString> Entry::stored_value() const
{
    const QString value = to_stored ? to_stored(text()) : text();
    const bool is_free_text = std::holds_alternative<TextBox*>(box) || std::holds_alternative<ColumnCombo*>(box);
    return is_free_text || !value.isEmpty() ? std::optional(value) : std::nullopt;
}

// Spaces count as absent. The substitute skips from_stored, so it must be in the form the box
// takes.
void Entry::show_stored(const QString& stored) const
{
    if (stored.trimmed().isEmpty() && !if_absent.isEmpty())
        set_text(if_absent);
    else
        set_text(from_stored ? from_stored(stored) : stored);
}

// True when something was typed that the box cannot turn into a value.
bool Entry::is_unreadable() const
{
    const auto* digits = qobject_cast<DigitsBox*>(widget());
    return digits && !digits->is_blank() && text().isEmpty();
}

// In Qt setText() clears the modified flag and typing sets it. Boxes that are no line edits give
// false.
bool Entry::was_typed_in() const
{
    const auto* line = qobject_cast<QLineEdit*>(widget());
    return line && line->isModified();
}

// A text that gives no valid date is returned unchanged, so the list still shows it.
QString listed_date(const QString& date)
{
    const QDate day = Text_To_Date(date);
    return day.isValid() ? day.toString(DateBox::usual_format) : date;
}

} // namespace fenro
