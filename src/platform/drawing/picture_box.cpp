/*
 * Shows a recorded drawing through a cached pixmap held in device pixels. Handing out the surface
 * or changing the background drops the cache, and the next paint event rebuilds it from the
 * recording. The cursor is laid over the pixmap afterwards, so moving it costs no new rendering.
 */
#include "platform/drawing/picture_box.h"

#include "platform/drawing/painting.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace fenro {

PictureBox::PictureBox(QSizeF scale, QWidget* parent) : QWidget(parent), surface_(scale)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

Surface& PictureBox::surface()
{
    // Comes before the caller has drawn anything, which works because update() merely queues the
    // paint event.
    invalidate();
    return surface_;
}

void PictureBox::set_background(Colour colour)
{
    background_ = colour;
    invalidate();
}

void PictureBox::set_Line_Base(const CursorLine& line)
{
    // The strip is computed from cursor_, so the old one must be requested before the assignment
    // and the new one after it.
    update(cursor_strip().toAlignedRect());
    cursor_ = line;
    update(cursor_strip().toAlignedRect());
}

QPointF PictureBox::to_logical(QPointF widget_position) const
{
    return {widget_position.x() * surface_.scale_width() / width(),
            widget_position.y() * surface_.scale_height() / height()};
}

QPointF PictureBox::to_widget(QPointF logical) const
{
    return {logical.x() * width() / surface_.scale_width(), logical.y() * height() / surface_.scale_height()};
}

QSize PictureBox::sizeHint() const
{
    // 13215 twips are 660.75 points, or 881 pixels.
    return (surface_.scale() / twips_per_point * screen_pixels_per_point).toSize();
}

QSize PictureBox::minimumSizeHint() const
{
    return sizeHint();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // A null pixmap has size 0 x 0, so this one test catches an invalidated picture, a resize and
    // a changed pixel ratio.
    if (rendered_.size() != size() * devicePixelRatio())
        render_picture();
    QPainter painter(this);
    painter.drawPixmap(0, 0, rendered_);
    painter.fillRect(cursor_strip(), Qt::red);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    if (size().isEmpty())
        return;
    // Must precede the signal, so that listeners measure texts against the new size.
    surface_.set_size_in_points(QSizeF(size()) / screen_pixels_per_point);
    emit resized();
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // or the frame around the window would take the click
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    emit released(to_logical(event->position()), event->button());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    emit moved(to_logical(event->position()));
}

void PictureBox::invalidate()
{
    rendered_ = {};
    update();
}

void PictureBox::render_picture()
{
    const double density = devicePixelRatio();
    rendered_ = QPixmap(size() * density);
    rendered_.fill(to_qcolor(background_));
    QPainter painter(&rendered_);
    paint(surface_, painter, {rendered_.rect(), screen_pixels_per_point * density, density});
    painter.end();
    // Set after painting: paint() needs one unit per pixel, whereas drawPixmap() needs the ratio
    // to fit the pixmap to the widget.
    rendered_.setDevicePixelRatio(density);
}

QRectF PictureBox::cursor_strip() const
{
    const QPointF top = to_widget({cursor_.x, cursor_.top});
    const QPointF bottom = to_widget({cursor_.x, cursor_.bottom});
    // Rounding x down keeps the line on one whole pixel column; normalising allows a top that lies
    // below the bottom.
    return QRectF(std::floor(top.x()), top.y(), 1, bottom.y() - top.y()).normalized();
}

} // namespace fenro
