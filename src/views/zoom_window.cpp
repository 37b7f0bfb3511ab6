#include "views/zoom_window.h"

#include "platform/widgets/layout.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace fenro {

ZoomWindow::ZoomWindow(Program& app, const QString& name, const QString& title, std::vector<ZoomChoice> choices)
    : CursorWindow(app, name, title, {.scale = {13215, 5235}, .print_index = 3}), choices_(std::move(choices)),
      options_(new QButtonGroup(this))
{
    layout_.zoom = {choices_.back().span, 0, choices_.back().span};
    picture_->set_background(0xE0E0E0);
    on(options_, &QButtonGroup::idClicked, &ZoomWindow::Option1_Click);
}

QLayout* ZoomWindow::zoom_options(TextId unit)
{
    QHBoxLayout* options = row({stretch});
    for (int index = 0; const ZoomChoice& choice : choices_) {
        auto* option = new QRadioButton(QString("%1 - %2").arg(choice.span).arg(unit.str()));
        option->setObjectName(QString("Option1_%1").arg(index));
        option->setChecked(choice.span == zoom().Zoom_Type);
        options_->addButton(option, index++);
        options->addWidget(option);
        options->addStretch(1);
    }
    return options;
}

void ZoomWindow::show_zoom(const Zoom& zoom)
{
    layout_.zoom = zoom;
    options_->setExclusive(false); // an opener may ask for a zoom that no option has
    for (int index = 0; const ZoomChoice& choice : choices_)
        options_->button(index++)->setChecked(choice.span == zoom.Zoom_Type);
    options_->setExclusive(true);
    redraw();
    Cal_Speed();
}

void ZoomWindow::move_cursor(std::optional<double> x)
{
    place_cursor(x, layout_.Graph_Top, layout_.Graph_Bottom);
}

std::optional<int> ZoomWindow::cursor_sample() const
{
    const std::optional<double> x = Line_Base();
    return x ? std::optional(sample_at(layout_, *x)) : std::nullopt;
}

void ZoomWindow::draw(Surface& surface)
{
    layout_ = draw_graph(surface, {.zoom = zoom()});
}

QRectF ZoomWindow::click_area() const
{
    return {QPointF(layout_.Graph_Left, layout_.Graph_Status_Base), QPointF(layout_.Graph_Right, layout_.Graph_Bottom)};
}

void ZoomWindow::Button_Click(Qt::MouseButton button, double x)
{
    if (button == Qt::LeftButton)
        move_cursor(snapped_to_sample(layout_, x));
    else if (const int index = options_->checkedId(); button == Qt::RightButton && index >= 0)
        show_zoom(zoom_at(layout_, x, choices_.at(index)));
}

void ZoomWindow::step_cursor(int direction)
{
    move_cursor(stepped_cursor(layout_, picture_->Line_Base().x, direction));
}

void ZoomWindow::Option1_Click(int index)
{
    if (choices_.at(index).span != zoom().Zoom_Type)
        Button_Click(Qt::RightButton, Line_Base().value_or(layout_.Graph_Left));
}

} // namespace fenro
