/*
 * Sets up the one-line entry boxes, the plain drop-down and the two kinds of button, each with an
 * object name. The line boxes hand LineBox a number of characters, from which it works out a
 * preferred and a minimum width, both capped so that a long field cannot stretch a form.
 */
#include "platform/widgets/boxes.h"

#include <QRegularExpressionValidator>

#include <algorithm>

namespace fenro {
namespace {

constexpr int widest_wish = 20;  // characters
constexpr int widest_claim = 14; // characters

} // namespace

LineBox::LineBox(const QString& name, int characters) : characters_(characters)
{
    setObjectName(name);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize LineBox::sizeHint() const
{
    return size_for(std::min(characters_, widest_wish));
}

QSize LineBox::minimumSizeHint() const
{
    // A box for 30 characters wishes for 20 and can be squeezed to 14; one for 10 has the same
    // width in both hints.
    return size_for(std::min(characters_, widest_claim));
}

QSize LineBox::size_for(int characters) const
{
    // The height must come from QLineEdit::sizeHint by its full name, as the overriding sizeHint
    // calls this method and would recurse without end.
    return {fontMetrics().horizontalAdvance('0') * (characters + 3), QLineEdit::sizeHint().height()};
}

TextBox::TextBox(const QString& name, int max_length) : LineBox(name, max_length > 0 ? max_length + 1 : widest_wish)
{
    if (max_length > 0)
        setMaxLength(max_length);
}

NumberBox::NumberBox(const QString& name, int digits, int decimals)
    : LineBox(name, digits + decimals + 1), decimals_(decimals)
{
    // Three digits and two decimals give [0-9]{0,3}(\.[0-9]{0,2})?, so that "12." and ".5" can be
    // typed, but no sign.
    const QString whole = QString("[0-9]{0,%1}").arg(digits);
    const QString fraction = decimals > 0 ? QString(R"((\.[0-9]{0,%1})?)").arg(decimals) : QString();
    setValidator(new QRegularExpressionValidator(QRegularExpression(whole + fraction), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

std::optional<double> NumberBox::value() const
{
    bool is_number = false;
    const double number = text().toDouble(&is_number);
    return is_number ? std::optional(number) : std::nullopt;
}

void NumberBox::set_value(std::optional<double> value)
{
    // Fixed notation, since the validator's pattern has no exponent. With two decimals 1.256 shows
    // as 1.26.
    setText(value ? QString::number(*value, 'f', decimals_) : QString());
}

ValueBox::ValueBox(const QString& name, int characters) : LineBox(name, characters)
{
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    set_back_colour(this, palette().color(QPalette::Window));
}

ChoiceBox::ChoiceBox(const QString& name, const QStringList& items)
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToContents);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(16);
    addItems(items);
}

void ChoiceBox::set_items(const QStringList& items)
{
    const QString shown = currentText();
    clear();
    addItems(items);
    // In a plain list, a text that the new items lack changes nothing, so the first item stays
    // selected; an editable box gets the text back as it was.
    if (!shown.isEmpty())
        setCurrentText(shown);
}

void ChoiceBox::accept_typed_text()
{
    setEditable(true);
    setCompleter(nullptr); // it would turn the typed "10" into the listed "101"
}

void ChoiceBox::offer_numbers(int first, int last, int shown)
{
    // The years 1998 to 2003 are listed as 98, 99, 00, 01, 02, 03.
    for (int number = first; number <= last; ++number)
        addItem(QString::asprintf("%02d", number % 100));
    accept_typed_text();
    setMinimumContentsLength(3);
    // Counts from the first number added, so the list must have been empty before. With 1998 as
    // first, 2001 is item 3.
    setCurrentIndex(shown - first);
}

QCheckBox* check_box(const QString& name, const QString& caption, bool checked)
{
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(checked);
    return box;
}

QRadioButton* option_button(const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption);
    button->setObjectName(name);
    return button;
}

void set_back_colour(QWidget* box, const QColor& colour)
{
    // Starting from a fresh palette drops any colour set earlier. Base is the background of line
    // edits, Button that of plain drop-downs.
    QPalette palette;
    if (colour.isValid()) {
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Button, colour);
    }
    box->setPalette(palette);
}

} // namespace fenro
