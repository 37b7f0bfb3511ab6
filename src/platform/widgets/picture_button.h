#pragma once

#include "platform/widgets/icons.h"

#include <QPushButton>

namespace fenro {

/// A button with a picture and a caption beside it, never narrower than the two. Space and Enter press it.
class PictureButton : public QPushButton {
    Q_OBJECT

public:
    PictureButton(const QString& name, Icon picture, const QString& caption);

    void set_icon(Icon picture);
    void set_caption(const QString& caption);
    /// Both at once, for a button that changes its role.
    void set_face(Icon picture, const QString& caption);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fenro
