#include "platform/widgets/keys.h"

#include <QCoreApplication>

namespace fenro {
namespace {

class EnterAsTab : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* widget, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !is_enter(*static_cast<QKeyEvent*>(event)))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &tab);
        return true;
    }
};

} // namespace

bool is_enter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

void enter_moves_on(QWidget* widget)
{
    widget->installEventFilter(new EnterAsTab(widget));
}

} // namespace fenro
