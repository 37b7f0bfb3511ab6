#pragma once

#include "common/child_window.h"

#include <QPointer>

#include <map>
#include <vector>

class QMdiArea;

namespace fenro {

/// The child windows that are loaded, one of each class, and the area of the main window that they lie in.
class ChildWindows {
public:
    explicit ChildWindows(Program& app);
    ~ChildWindows();

    /// For the main window to place.
    QMdiArea* area() const;

    /// Null when that window is not loaded.
    template <class Window>
    Window* find() const
    {
        for (ChildWindow* window : loaded_)
            if (typeid(*window) == typeid(Window))
                return static_cast<Window*>(window);
        return nullptr;
    }

    /// The window, which is loaded first when it is not. Loading does not show it.
    template <class Window>
    Window& load()
    {
        if (Window* window = find<Window>())
            return *window;
        return static_cast<Window&>(adopt(std::make_unique<Window>(app_)));
    }

    template <class Window>
    Window& show()
    {
        Window& window = load<Window>();
        Child_Show(window);
        return window;
    }

    /// Places the window at the top-left corner, shows it in front and activates it.
    void Child_Show(ChildWindow& window);

    /// Loads a window that was made elsewhere, such as one of several previews.
    ChildWindow& adopt(std::unique_ptr<ChildWindow> window);

    /// The window in front; null when none is shown.
    ChildWindow* active() const { return active_; }

    // Windows of folders further down are reached by name. The shell offers those that need it.

    template <class Window>
    void offer(const QString& name)
    {
        offered_[name] = [this]() -> ChildWindow& { return load<Window>(); };
    }
    ChildWindow* find(const QString& name) const;
    /// Does nothing for a name that is neither loaded nor offered.
    void show(const QString& name);
    void close(const QString& name);

private:
    class Frame;

    void activate(ChildWindow& window);
    void unload(ChildWindow& window);

    Program& app_;
    QPointer<QMdiArea> area_;
    std::vector<ChildWindow*> loaded_;
    ChildWindow* active_ = nullptr;
    std::map<QString, std::function<ChildWindow&()>> offered_;
};

} // namespace fenro
