#pragma once

#include "views/graph_window.h"

#include <optional>

namespace fenro {

/// A graph window with a cursor line that clicks and keys move. It sees the keys before its controls do.
class CursorWindow : public GraphWindow {
public:
    /// The x of the cursor, unless it is off the picture.
    std::optional<double> Line_Base() const;

protected:
    CursorWindow(Program& app, const QString& name, const QString& title, const Design& design);

    /// Where clicks count.
    virtual QRectF click_area() const = 0;
    /// A click within that area.
    virtual void Button_Click(Qt::MouseButton button, double x) = 0;
    /// 1 is to the right, -1 to the left.
    virtual void step_cursor(int direction) = 0;
    /// 1 is Page Up, -1 Page Down.
    virtual void turn_page(int /*direction*/) {}
    /// Shows the values at the cursor.
    virtual void Cal_Speed() = 0;
    /// The pointer is a crosshair where clicks count.
    virtual void Picture2_MouseMove(QPointF at);

    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    /// Moves the line, or takes it off the picture, and shows the values there.
    void place_cursor(std::optional<double> x, double top, double bottom);

private:
    /// False for a key that is left to the controls.
    bool Form_KeyDown(const QKeyEvent& event);
    void Picture2_MouseUp(QPointF at, Qt::MouseButton button);
};

} // namespace fenro
