#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <optional>

namespace fenro {

/// What the one-line boxes share: a name, and a width that suits about so many digits.
class LineBox : public QLineEdit {
    Q_OBJECT

public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    LineBox(const QString& name, int characters);

private:
    QSize size_for(int characters) const;

    int characters_;
};

/// Takes up to `max_length` characters; any number when that is left out.
class TextBox : public LineBox {
    Q_OBJECT

public:
    explicit TextBox(const QString& name, int max_length = 0);
};

/// Takes a number without a sign, of up to `digits` digits before the point and `decimals` after it. The point is "."
/// in every locale. Starts empty.
class NumberBox : public LineBox {
    Q_OBJECT

public:
    NumberBox(const QString& name, int digits, int decimals = 0);

    std::optional<double> value() const;
    void set_value(std::optional<double> value);

private:
    int decimals_;
};

/// Shows a text that can be copied but not changed. Tab passes it by.
class ValueBox : public LineBox {
    Q_OBJECT

public:
    explicit ValueBox(const QString& name, int characters = 10);
};

/// A plain drop-down list that starts on its first item. `activated` reports the user's choice, and only that.
class ChoiceBox : public QComboBox {
    Q_OBJECT

public:
    explicit ChoiceBox(const QString& name, const QStringList& items = {});

    /// Stays on the present text if the new items have it too.
    void set_items(const QStringList& items);
    /// Lets the user type a text, in the list or not.
    void accept_typed_text();
    /// For years and months: offers the last two digits of `first` to `last`, and takes any others that are typed.
    void offer_numbers(int first, int last, int shown);
};

QCheckBox* check_box(const QString& name, const QString& caption, bool checked = false);
QRadioButton* option_button(const QString& name, const QString& caption);

/// Colours the background of a box or drop-down, enabled or not. `QColor()` brings the usual colour back.
void set_back_colour(QWidget* box, const QColor& colour);

} // namespace fenro
