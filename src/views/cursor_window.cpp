/*
 * Routes keys and mouse actions to the cursor of a graph window. Form_Load puts an event filter on
 * the window and its controls, so that arrow and page keys become step_cursor or turn_page
 * whichever of them has the focus; a mouse release inside click_area goes to Button_Click with its
 * x.
 */
#include "views/cursor_window.h"

#include <QKeyEvent>

namespace fenro {

CursorWindow::CursorWindow(Program& app, const QString& name, const QString& title, const Design& design)
    : GraphWindow(app, name, title, design)
{
    picture_->setFocusPolicy(Qt::StrongFocus);
    picture_->setContextMenuPolicy(Qt::PreventContextMenu);
    on(picture_, &PictureBox::moved, &CursorWindow::Picture2_MouseMove);
    on(picture_, &PictureBox::released, &CursorWindow::Picture2_MouseUp);
}

// An x of 0 or below counts as no cursor.
std::optional<double> CursorWindow::Line_Base() const
{
    const double x = picture_->Line_Base().x;
    return x > 0 ? std::optional(x) : std::nullopt;
}

void CursorWindow::Form_Load()
{
    installEventFilter(this);
    // Reaches only the controls that exist by now; one added later needs the filter too.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    picture_->setFocus();
}

bool CursorWindow::eventFilter(QObject*, QEvent* event)
{
    bool taken = event->type() == QEvent::KeyPress;
    // A key that Form_KeyDown turns down goes on to its control.
    if (taken)
        app_.attempt(1076, [&] { taken = Form_KeyDown(*static_cast<QKeyEvent*>(event)); });
    return taken;
}

void CursorWindow::place_cursor(std::optional<double> x, double top, double bottom)
{
    picture_->set_Line_Base({x.value_or(CursorLine().x), top, bottom});
    Cal_Speed();
}

bool CursorWindow::Form_KeyDown(const QKeyEvent& event)
{
    const int key = event.key();
    // Without the keypad flag, 4 and 6 are left to the control, so they can still be typed.
    const bool on_keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key == Qt::Key_Left || (key == Qt::Key_4 && on_keypad))
        step_cursor(-1);
    else if (key == Qt::Key_Right || (key == Qt::Key_6 && on_keypad))
        step_cursor(1);
    else if (key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        turn_page(key == Qt::Key_PageUp ? 1 : -1);
    else
        return false;
    return true;
}

void CursorWindow::Picture2_MouseMove(QPointF at)
{
    picture_->setCursor(click_area().contains(at) ? Qt::CrossCursor : Qt::ArrowCursor);
}

void CursorWindow::Picture2_MouseUp(QPointF at, Qt::MouseButton button)
{
    if (click_area().contains(at))
        Button_Click(button, at.x());
}

} // namespace fenro
