/*
 * Gives a child window its name, title and opening size, and closes it by way of its parent
 * widget.
 */
#include "common/child_window.h"

#include "texts/standard.h"

namespace fenro {

ChildWindow::ChildWindow(Program& app, const QString& name, const QString& title) : app_(app)
{
    setObjectName(name);
    setWindowTitle(title);
}

QSize ChildWindow::sizeHint() const
{
    return QWidget::sizeHint().expandedTo(preferred_size_);
}

void ChildWindow::close()
{
    // The parent is the frame, whose closeEvent unloads this window, so ChildWindows must have
    // adopted it first.
    parentWidget()->close();
}

PictureButton* ChildWindow::exit_button(const QString& name)
{
    return exit_button(name, &ChildWindow::close);
}

PictureButton* ChildWindow::unconnected_exit_button(const QString& name)
{
    return new PictureButton(name, Icon::Exit, Text::Exit);
}

} // namespace fenro
