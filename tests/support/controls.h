#pragma once

#include "platform/widgets/text_grid.h"

#include <QWidget>

#include <stdexcept>

// Working a window as its user does. Each of these throws, and so fails the test, where the user would be stuck:
// at a control that is missing, hidden or disabled, or at a choice that is not offered.

namespace fenro {

/// The control of that name and type, at any depth.
template <class Control = QWidget>
Control& control(const QWidget& window, const QString& name)
{
    for (QObject* child : window.findChildren<QObject*>(name))
        if (auto* found = dynamic_cast<Control*>(child))
            return *found;
    throw std::runtime_error("no control of the wanted type is named " + name.toStdString());
}

/// Clicks a button, check box or option with the mouse.
void click(const QWidget& window, const QString& name);

/// Types over the whole content of a box, key by key; dates and times as plain digits. The empty text empties the box.
void type(const QWidget& window, const QString& name, const QString& text);

/// Picks an item of a drop-down list; in a `ColumnCombo`, by its code.
void choose(const QWidget& window, const QString& name, const QString& text);

void click_cell(TextGrid& grid, int row, int column);

/// Types a text into an editable cell, or picks it from the cell's list, and ends the edit.
void edit_cell(TextGrid& grid, int row, int column, const QString& text);

/// The rows of a grid that hold anything, each with "|" between its cells.
QStringList filled_lines(const QWidget& window, const QString& grid_name = "VSFlexGrid1");

/// What a box, drop-down, label, button or group shows.
QString text_of(const QWidget& window, const QString& name);

/// Saves $FENRO_SCREENSHOTS/name.png. Does nothing unless that variable is set.
void screenshot(QWidget& widget, const QString& name);

} // namespace fenro
