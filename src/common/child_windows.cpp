#include "common/child_windows.h"

#include "platform/widgets/icons.h"
#include "platform/widgets/theme.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace fenro {

/// The title bar and border around a child window. A window with a fixed frame gets a border that cannot be dragged,
/// and only a close button.
class ChildWindows::Frame : public QMdiSubWindow {
public:
    Frame(ChildWindows& windows, ChildWindow* window) : windows_(windows), window_(window)
    {
        setWidget(window);
        setWindowIcon(icon(Icon::Application));
        setAttribute(Qt::WA_DeleteOnClose);
        if (window->has_fixed_frame_)
            setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    }

    /// Once it has its size.
    void keep_size()
    {
        if (window_->has_fixed_frame_)
            setFixedSize(size());
    }

private:
    void closeEvent(QCloseEvent* event) override
    {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted())
            windows_.unload(*window_);
    }

    ChildWindows& windows_;
    ChildWindow* window_;
};

ChildWindows::ChildWindows(Program& app) : app_(app), area_(new QMdiArea)
{
    area_->setBackground(Theme::rule);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    area_->setActivationOrder(QMdiArea::ActivationHistoryOrder);

    // Around a dialog the area reports no window and then the same one again, which is no activation.
    QObject::connect(area_, &QMdiArea::subWindowActivated, [this](QMdiSubWindow* frame) {
        const auto window = std::ranges::find(loaded_, frame, &ChildWindow::parentWidget);
        if (window != loaded_.end() && *window != active_)
            activate(**window);
    });
}

ChildWindows::~ChildWindows()
{
    loaded_.clear();
    delete area_;
}

QMdiArea* ChildWindows::area() const
{
    return area_;
}

ChildWindow& ChildWindows::adopt(std::unique_ptr<ChildWindow> window)
{
    ChildWindow& adopted = *loaded_.emplace_back(window.release());
    auto* frame = new Frame(*this, &adopted);
    frame->hide();
    area_->addSubWindow(frame);
    app_.attempt(unnumbered_location, [&] { adopted.Form_Load(); });
    return adopted;
}

void ChildWindows::Child_Show(ChildWindow& window)
{
    auto* frame = static_cast<Frame*>(window.parentWidget());
    active_ = &window; // so that the area's own signal does not activate it a second time
    const bool first_shown = frame->isHidden();
    if (first_shown)
        frame->resize(frame->sizeHint().boundedTo(area_->maximumViewportSize()));
    if (!frame->isMaximized()) {
        frame->showNormal();
        // A small area scrolls rather than crush the window, whose least size the frame knows only once it is shown.
        frame->resize(frame->size().boundedTo(area_->maximumViewportSize()).expandedTo(frame->minimumSizeHint()));
        frame->move(0, 0);
    }
    if (first_shown)
        frame->keep_size();
    area_->setActiveSubWindow(frame);
    frame->raise();
    activate(window);
}

ChildWindow* ChildWindows::find(const QString& name) const
{
    const auto window = std::ranges::find(loaded_, name, &ChildWindow::objectName);
    return window == loaded_.end() ? nullptr : *window;
}

void ChildWindows::show(const QString& name)
{
    if (ChildWindow* window = find(name))
        Child_Show(*window);
    else if (offered_.contains(name))
        Child_Show(offered_[name]());
}

void ChildWindows::close(const QString& name)
{
    if (ChildWindow* window = find(name))
        window->close();
}

void ChildWindows::activate(ChildWindow& window)
{
    active_ = &window;
    app_.attempt(unnumbered_location, [&] { window.Form_Activate(); });
}

void ChildWindows::unload(ChildWindow& window)
{
    if (std::erase(loaded_, &window) == 0)
        return;
    if (active_ == &window)
        active_ = nullptr;
    app_.attempt(unnumbered_location, [&] { window.Form_Unload(); });
}

} // namespace fenro
