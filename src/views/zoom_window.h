#pragma once

#include "platform/text.h"
#include "views/cursor_window.h"
#include "views/graph_navigation.h"

#include <vector>

class QRadioButton;

namespace fenro {

/// What the windows of the day graph and of the per-second graph share: five zooms, and a cursor on their plot.
class ZoomWindow : public CursorWindow {
public:
    const Zoom& zoom() const { return layout_.zoom; }

protected:
    /// The last choice shows everything.
    ZoomWindow(Program& app, const QString& name, const QString& title, std::vector<ZoomChoice> choices);

    virtual GraphLayout draw_graph(Surface& surface, const GraphView& view) const = 0;

    /// Makes the row of zoom options.
    QLayout* zoom_options(TextId unit);
    /// Draws the graph at that zoom. The cursor keeps its place on the picture.
    void show_zoom(const Zoom& zoom);
    void move_cursor(std::optional<double> x);
    /// The minute, or second, at the cursor.
    std::optional<int> cursor_sample() const;
    const GraphLayout& graph_layout() const { return layout_; }

private:
    void draw(Surface& surface) override;
    QRectF click_area() const override;
    void Button_Click(Qt::MouseButton button, double x) override;
    void step_cursor(int direction) override;
    void Option1_Click(const ZoomChoice& choice);

    std::vector<ZoomChoice> choices_;
    std::vector<QRadioButton*> options_;
    GraphLayout layout_;
};

} // namespace fenro
