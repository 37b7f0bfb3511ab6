/*
 * Keeps the zoom and the cursor of a graph in step. The layout returned by the last drawing is the
 * shared state: clicks, steps and cursor samples are worked out from it, and its zoom goes into
 * the next drawing. A derived constructor must call zoom_options before show_zoom is used, because
 * that sets one option for each choice.
 */
#include "views/zoom_window.h"

#include "platform/widgets/boxes.h"
#include "platform/widgets/layout.h"

#include <QRadioButton>

#include <algorithm>

namespace fenro {

ZoomWindow::ZoomWindow(Program& app, const QString& name, const QString& title, std::vector<ZoomChoice> choices)
    : CursorWindow(app, name, title, {.scale = {13215, 5235}, .print_index = 3}), choices_(std::move(choices))
{
    // Set before any drawing, because zoom_options and the first redraw already ask for the
    // current zoom.
    layout_.zoom = {choices_.back().span, 0, choices_.back().span};
    picture_->set_background(0xE0E0E0);
}

QLayout* ZoomWindow::zoom_options(TextId unit)
{
    QHBoxLayout* options = row({stretch});
    for (const ZoomChoice& choice : choices_) {
        auto* option = option_button(QString("Option1_%1").arg(options_.size()),
                                     QString("%1 - %2").arg(choice.span).arg(unit.str()));
        option->setChecked(choice.span == zoom().Zoom_Type);
        // Tab would pass over the others of an exclusive row, and the arrow keys belong to the cursor.
        option->setAutoExclusive(false);
        on_click(option, [this, choice] { Option1_Click(choice); });
        options_.push_back(option);
        options->addWidget(option);
        options->addStretch(1);
    }
    return options;
}

void ZoomWindow::show_zoom(const Zoom& zoom)
{
    // Stored before the redraw, since draw passes this zoom to draw_graph and then replaces the
    // whole layout with the result.
    layout_.zoom = zoom;
    for (int index = 0; const ZoomChoice& choice : choices_)
        options_[index++]->setChecked(choice.span == zoom.Zoom_Type);
    redraw();
    // The cursor's x now stands for another sample, so its values are read again.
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
    // An opener may ask for a zoom that is none of the choices.
    const auto choice = std::ranges::find(choices_, zoom().Zoom_Type, &ZoomChoice::span);
    // The left button moves the cursor to the start of a sample. The right button applies the
    // current choice again at x, which moves the zoom or, at span 1, pages it.
    if (button == Qt::LeftButton)
        move_cursor(snapped_to_sample(layout_, x));
    else if (button == Qt::RightButton && choice != choices_.end())
        show_zoom(zoom_at(layout_, x, *choice));
}

void ZoomWindow::step_cursor(int direction)
{
    // Takes the line's x from the picture even when there is no cursor; from outside the plot,
    // stepped_cursor enters at an edge.
    move_cursor(stepped_cursor(layout_, picture_->Line_Base().x, direction));
}

/// The new zoom lies around the cursor, which stays on its time.
void ZoomWindow::Option1_Click(const ZoomChoice& choice)
{
    // Read while the old layout still holds, because show_zoom replaces it. Make_X then finds the
    // same sample in the new one.
    const std::optional<int> sample = cursor_sample();
    const double x = Line_Base().value_or(layout_.Graph_Left);
    // Choosing the shown span again keeps the zoom, where zoom_at could page it. show_zoom still
    // runs, because a click on a checked option that is not exclusive unchecks it.
    show_zoom(choice.span == zoom().Zoom_Type ? zoom() : zoom_at(layout_, x, choice));
    if (sample)
        move_cursor(layout_.Make_X(*sample));
}

} // namespace fenro
