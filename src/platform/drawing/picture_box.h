#pragma once

#include "platform/drawing/surface.h"

#include <QPixmap>
#include <QWidget>

namespace fenro {

/// A vertical red line over a picture, in the picture's units. At a negative x it is out of sight.
struct CursorLine {
    double x = -60;
    double top = 0;
    double bottom = 0;
};

/// Shows a surface of a fixed logical scale at whatever size the layout gives it. The drawing is kept: it can be
/// made before the box is first shown, and follows a resize by itself.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    /// `scale` is in twips, and is also the size that the box asks its layout for.
    explicit PictureBox(QSizeF scale, QWidget* parent = nullptr);

    /// The surface to draw on. Asking for it schedules a repaint, so ask anew for each drawing.
    Surface& surface();
    /// What has been drawn.
    const Surface& picture() const { return surface_; }
    void clear() { surface().clear(); }
    /// White at first.
    void set_background(Colour colour);

    const CursorLine& Line_Base() const { return cursor_; }
    /// Repaints only the strips that the line leaves and enters.
    void set_Line_Base(const CursorLine& line);

    QPointF to_logical(QPointF widget_position) const;
    QPointF to_widget(QPointF logical) const;

    QSize sizeHint() const override;
    /// The size hint: fonts do not shrink with the box, so the labels of a smaller picture would collide.
    QSize minimumSizeHint() const override;

signals:
    /// Positions are in logical units.
    void released(QPointF at, Qt::MouseButton button);
    void moved(QPointF at);
    /// Texts now measure differently in logical units, which matters to a drawing that fits them to their room.
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void invalidate();
    void render_picture();
    QRectF cursor_strip() const;

    Surface surface_;
    Colour background_ = 0xFFFFFF;
    CursorLine cursor_;
    /// The picture without the cursor; null when it is out of date.
    QPixmap rendered_;
};

} // namespace fenro
