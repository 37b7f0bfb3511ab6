#pragma once

#include "platform/text.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <variant>
#include <vector>

// A window's arrangement as one declaration:
//
//     setLayout(column({
//         row({Text::OperationDate, date, stretch, search}),
//         {row({{grid, 1}, group(Text::Car, form({{Text::CarCode, code}, {Text::Name, name}}))}), 1},
//         row({stretch, save, exit}),
//     }));
//     order_tabs(this);

namespace fenro {

/// Empty space that takes whatever room is left.
inline constexpr struct Stretch {
} stretch;

/// A member of a row, column or form: a widget, a layout, a text (which becomes a label) or `stretch`.
/// Written as `{member, factor}`, it gets that share of the spare room.
struct Placed {
    Placed(QWidget* widget, int factor = 0) : content(widget), factor(factor) {}
    Placed(QLayout* layout, int factor = 0) : content(layout), factor(factor) {}
    Placed(Stretch space, int factor = 1) : content(space), factor(factor) {}
    Placed(const QString& text);
    Placed(TextId text) : Placed(text.str()) {}
    Placed(const char* text) : Placed(QString(text)) {}

    std::variant<QWidget*, QLayout*, Stretch> content;
    int factor = 0;
};

struct FormField {
    QString caption;
    Placed entry;
};

QHBoxLayout* row(const std::vector<Placed>& members);
QVBoxLayout* column(const std::vector<Placed>& members);

/// Captions beside their entries, `columns` pairs to a line, filled line by line.
QGridLayout* form(const std::vector<FormField>& fields, int columns = 1);

/// A titled frame.
QGroupBox* group(const QString& title, QLayout* content);

/// A layout as a widget without frame or margins, for a part that is hidden or disabled as a whole.
QWidget* panel(const QString& name, QLayout* content);

/// A plain-text label that can be found by name, for a text that changes.
QLabel* label(const QString& name, const QString& text = {});

/// A larger label in the accent colour, to head a window or a part of it.
QLabel* heading(const QString& name, const QString& text);

/// Makes Tab visit the widgets in the order in which they are laid out. Call it once the window has its layout.
void order_tabs(QWidget* window);

} // namespace fenro
