#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>

#include <functional>
#include <memory>

namespace fenro {

/// Runs from 0 to 100; a `Busy` moves it.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(const QString& name);
};

/// Marks long work on the window thread for as long as it lives:
///
///     Busy busy(progress_bar);
///     for (int done = 0; const auto& file : files) {
///         read(file);
///         busy.step(++done, files.size());
///     }
///
/// The pointer is an hourglass, the user's input is dropped, and only the work itself can close a window. A modal
/// dialog that the work opens takes input as usual. One `Busy` may live inside another.
class Busy {
public:
    /// The bar is empty when the work begins, and again when it has ended.
    explicit Busy(QProgressBar* bar = nullptr);
    ~Busy();

    /// Moves the bar and keeps the windows painted. Acts some 30 times a second at most, so a tight loop may call it.
    void step(qint64 done, qint64 total);
    /// The same for work of unknown length. Timers do fire meanwhile: their handlers can ask `active`.
    void pump();

    /// `pump` as the callback that long work takes.
    std::function<void()> pumper()
    {
        return [this] { pump(); };
    }

    /// Whether any long work is running.
    static bool active();

private:
    class Gate;

    bool is_due() const;

    std::unique_ptr<Gate> gate_;
    QPointer<QProgressBar> bar_;
    QElapsedTimer since_pump_;
};

} // namespace fenro
