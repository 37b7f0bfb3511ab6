#include "platform/widgets/picture_button.h"

#include "platform/widgets/keys.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace fenro {
namespace {

constexpr int picture_size = 22;
constexpr int padding = 10;
constexpr int gap = 7;

/// When a click changes a button's role, as from Cancel to Delete, the second half of a double click must not press it.
class RoleGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* button, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            pressed_caption_ = caption_of(button);
        return event->type() == QEvent::MouseButtonDblClick && caption_of(button) != pressed_caption_;
    }

private:
    static QString caption_of(const QObject* button) { return static_cast<const QPushButton*>(button)->text(); }

    QString pressed_caption_;
};

} // namespace

PictureButton::PictureButton(const QString& name, Icon picture, const QString& caption)
{
    setObjectName(name);
    setIconSize({picture_size, picture_size});
    set_face(picture, caption);
    installEventFilter(new RoleGuard(this));
}

void PictureButton::set_face(Icon picture, const QString& caption)
{
    set_icon(picture);
    set_caption(caption);
}

void PictureButton::set_icon(Icon picture)
{
    setIcon(fenro::icon(picture));
}

void PictureButton::set_caption(const QString& caption)
{
    setText(QString(caption).replace('&', "&&"));
}

QSize PictureButton::sizeHint() const
{
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    const int caption_width = text().isEmpty() ? 0 : gap + caption.width() + padding / 2;
    return {2 * padding + picture_size + caption_width, std::max(picture_size, caption.height()) + padding};
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!is_enter(*event))
        QPushButton::keyPressEvent(event);
    else if (!event->isAutoRepeat())
        click();
}

// The style would centre picture and caption, which makes a column of buttons ragged.
void PictureButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = {};
    option.text.clear();

    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
    icon().paint(&painter, {padding, 0, picture_size, height()}, Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemText(rect().adjusted(padding + picture_size + gap, 0, 0, 0),
                         Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(), QPalette::ButtonText);
}

} // namespace fenro
