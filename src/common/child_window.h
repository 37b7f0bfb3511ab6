#pragma once

#include "common/program.h"
#include "platform/widgets/picture_button.h"

#include <QAbstractButton>
#include <QWidget>

namespace fenro {

/// A window inside the main window. Its constructor builds the controls and connects them; ChildWindows makes it,
/// runs its steps and destroys it after `close`.
class ChildWindow : public QWidget {
public:
    /// The size that it opens with, as far as the main window has room.
    QSize sizeHint() const override;

    /// Closes the window together with its frame.
    void close();

protected:
    /// `name` is the name of the class.
    ChildWindow(Program& app, const QString& name, const QString& title);

    /// Runs once, after the constructor.
    virtual void Form_Load() {}
    /// Runs when the window is shown by an opener or becomes the active child, but not when a dialog closes.
    virtual void Form_Activate() {}
    /// Runs when the window has been closed, but not when the program ends.
    virtual void Form_Unload() {}

    /// Asks for more room, in pixels, than the layout needs.
    void prefer_size(int width, int height) { preferred_size_ = {width, height}; }
    /// Gives the window a frame that keeps the size it first opens with, without minimise and maximise buttons.
    /// Call it in the constructor.
    void fix_frame() { has_fixed_frame_ = true; }

    /// Connects a signal to a member function or a lambda, which may leave out the signal's arguments. A failure
    /// that it lets through is logged and told to the user, so every handler is connected this way.
    template <class Sender, class Source, class... Arguments, class Handler>
    void on(Sender* sender, void (Source::*signal)(Arguments...), Handler handler,
            std::source_location caller = std::source_location::current())
    {
        connect(sender, signal, this, [=, this](Arguments... arguments) {
            app_.attempt(
                unnumbered_location, [&] { call(bound(handler), arguments...); }, {}, caller);
        });
    }

    template <class Handler>
    void on_click(QAbstractButton* button, Handler handler,
                  std::source_location caller = std::source_location::current())
    {
        on(button, &QAbstractButton::clicked, handler, caller);
    }

    /// An Exit button that is connected to `handler`.
    template <class Handler>
    PictureButton* exit_button(const QString& name, Handler handler,
                               std::source_location caller = std::source_location::current())
    {
        PictureButton* button = unconnected_exit_button(name);
        on_click(button, handler, caller);
        return button;
    }
    /// One that closes the window.
    PictureButton* exit_button(const QString& name);

    Program& app_;

private:
    friend class ChildWindows;

    static PictureButton* unconnected_exit_button(const QString& name);

    template <class Window, class Member>
    auto bound(Member Window::*member)
    {
        return std::bind_front(member, static_cast<Window*>(this));
    }

    static auto bound(auto lambda) { return lambda; }

    template <class Handler, class... Arguments>
    static void call(Handler handler, Arguments&... arguments)
    {
        if constexpr (std::is_invocable_v<Handler>)
            handler();
        else
            handler(arguments...);
    }

    QSize preferred_size_;
    bool has_fixed_frame_ = false;
};

} // namespace fenro
