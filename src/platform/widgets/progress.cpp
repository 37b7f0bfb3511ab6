#include "platform/widgets/progress.h"

#include <QApplication>
#include <QScopedValueRollback>

#include <algorithm>

namespace fenro {
namespace {

constexpr int pump_interval_ms = 33;
constexpr auto gate_name = "busy_gate";

bool is_user_input(const QEvent& event)
{
    return event.isInputEvent() || event.type() == QEvent::Shortcut || event.type() == QEvent::InputMethod;
}

} // namespace

ProgressBar::ProgressBar(const QString& name)
{
    setObjectName(name);
}

/// Sees every event of the application first. As a child of the application it is also the sign of running work.
class Busy::Gate : public QObject {
public:
    Gate() : QObject(qApp)
    {
        setObjectName(gate_name);
        qApp->installEventFilter(this);
    }

    void run_pending_events()
    {
        const QScopedValueRollback pumping(pumping_, true);
        QCoreApplication::processEvents();
    }

    bool eventFilter(QObject* target, QEvent* event) override
    {
        const bool unwanted_close =
            event->type() == QEvent::Close && target->isWidgetType() && (event->spontaneous() || pumping_);
        if (!(unwanted_close || is_user_input(*event)) || work_shows_dialog())
            return false;
        event->setAccepted(!unwanted_close);
        return true;
    }

private:
    /// Such a dialog holds the input back from all other windows by itself.
    bool work_shows_dialog() const
    {
        const QWidget* modal = QApplication::activeModalWidget();
        return modal && modal != modal_at_start_;
    }

    QPointer<QWidget> modal_at_start_ = QApplication::activeModalWidget();
    bool pumping_ = false;
};

Busy::Busy(QProgressBar* bar) : gate_(std::make_unique<Gate>()), bar_(bar)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (bar_)
        bar_->setValue(bar_->minimum());
}

Busy::~Busy()
{
    if (bar_)
        bar_->reset();
    QApplication::restoreOverrideCursor();
}

void Busy::step(qint64 done, qint64 total)
{
    if (bar_ && total > 0 && (is_due() || done == total))
        bar_->setValue(static_cast<int>(bar_->maximum() * std::clamp<qint64>(done, 0, total) / total));
    pump();
}

void Busy::pump()
{
    if (!is_due())
        return;
    gate_->run_pending_events();
    since_pump_.start();
}

bool Busy::active()
{
    return qApp->findChild<QObject*>(gate_name, Qt::FindDirectChildrenOnly) != nullptr;
}

bool Busy::is_due() const
{
    return !since_pump_.isValid() || since_pump_.hasExpired(pump_interval_ms);
}

} // namespace fenro
