#include "common/child_window.h"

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
    parentWidget()->close();
}

} // namespace fenro
