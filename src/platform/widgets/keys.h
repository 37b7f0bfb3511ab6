#pragma once

#include <QKeyEvent>
#include <QWidget>

#include <concepts>

namespace fenro {

/// Either of the two Enter keys.
bool is_enter(const QKeyEvent& event);

/// Makes Enter act as Tab in the widgets.
void enter_moves_on(QWidget* widget);

void enter_moves_on(QWidget* first, std::derived_from<QWidget> auto*... others)
{
    enter_moves_on(first);
    (enter_moves_on(others), ...);
}

} // namespace fenro
