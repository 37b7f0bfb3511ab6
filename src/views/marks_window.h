#pragma once

#include "common/child_windows.h"
#include "graph/marks_trend.h"
#include "views/graph_window.h"

namespace fenro {

/// What the two windows of the marks graphs share.
class MarksWindow : public GraphWindow {
public:
    const MarksTrend& trend() const { return trend_; }

    /// Shows the outcome of a search for Obj_Report in that window. When it found no day the user is told so, and the
    /// result is false.
    template <class Window>
    static bool open(Program& app, MarksTrend trend)
    {
        if (!has_days(app, trend))
            return false;
        MarksWindow& window = app.windows().load<Window>();
        window.present(std::move(trend));
        return true;
    }

protected:
    MarksWindow(Program& app, const QString& name, const QString& title);

    /// Fills the value boxes.
    virtual void AVG_View() = 0;

    void arrange_values(const std::vector<ValueField>& fields, int columns);
    static QString average_text(double marks);

private:
    static bool has_days(Program& app, const MarksTrend& trend);
    void present(MarksTrend trend);

    MarksTrend trend_;
};

} // namespace fenro
