#include "graph/marks_graph.h"

#include "common/numbers.h"
#include "graph/labels.h"

#include <algorithm>

namespace fenro {
namespace {

constexpr Colour red = 0x0000FF;
constexpr Colour navy = 0x800000;
constexpr int mark_step = 100;
/// Up to this many days, each has its number and its grid line.
constexpr int short_period = 30;

class MarksPlot {
public:
    MarksPlot(const MarksTrend& trend, Surface& surface, const Criteria& criteria, Out_Direction target)
        : trend_(trend), surface_(surface), days_(std::max(trend.search_days(), 1)),
          highest_(std::clamp(criteria.standard_marks, criteria_figures.lowest, criteria_figures.highest))
    {
        // The criteria are read into the range of the criteria window; criteria made up otherwise are held to it, so
        // that the mark axis never has more lines than a graph can draw.
        const int lowest = std::clamp(criteria.lowest_graph_mark, criteria_figures.lowest, criteria_figures.highest);
        lowest_ = lowest < highest_ ? lowest : highest_ - mark_step;
        const bool on_screen = target == Out_Direction::Screen;
        area_.setCoords(0.05 * surface.scale_width(), (on_screen ? 0.03 : 0.12) * surface.scale_height(),
                        0.99 * surface.scale_width(), (on_screen ? 0.9 : 0.8) * surface.scale_height());
    }

    void draw_frame()
    {
        Labels labels(surface_);
        draw_date_axis(labels);
        draw_average(labels);
        draw_mark_axis(labels);
        surface_.box(area_.topLeft(), area_.bottomRight());
    }

    /// A period without a scored day has its frame and no line.
    void draw_line()
    {
        if (trend_.marks.empty())
            return;
        QPolygonF points;
        for (int day = 0; day < days_; ++day) {
            const auto mark = trend_.marks.find(trend_.first.addDays(day));
            points << QPointF(x_of(day),
                              mark != trend_.marks.end() ? y_of(round_half_even(mark->second)) : area_.bottom());
        }
        surface_.polyline(std::move(points), {navy, 2});
    }

    void draw_bars()
    {
        for (const auto& [date, average] : trend_.marks) {
            const int mark = round_half_even(average);
            const double x = x_of(trend_.first.daysTo(date));
            if (date.isValid())
                surface_.line({x, area_.bottom()}, {x, y_of(mark)}, {trend_.Total_AVG > mark ? red : navy, 3});
        }
    }

private:
    /// Two empty columns follow the last date.
    double x_of(qint64 day) const { return area_.left() + day * area_.width() / (days_ + 1); }

    double y_of(double mark) const
    {
        return std::min(area_.top() + (highest_ - mark) * area_.height() / (highest_ - lowest_), area_.bottom());
    }

    void draw_date_axis(Labels& labels)
    {
        constexpr Anchor second_row{0.5, -1.5};
        labels.add({area_.bottomLeft(), trend_.first.toString("MM / dd"), {}, second_row});
        for (int day = 0; day <= days_ + 1; ++day) {
            const QDate date = trend_.first.addDays(day);
            const QPointF foot(x_of(day), area_.bottom());
            if (day > 0 && date.day() == 1)
                labels.add({foot, date.toString("M/dd"), {}, second_row});
            else if (days_ <= short_period ? day > 0 : date.day() % 10 == 0)
                labels.add({foot, QString::number(date.day()), {}, below_axis});
            else
                continue;
            if (day <= days_)
                surface_.line({foot.x(), area_.top()}, foot, {0xC0C000, 1, LineStyle::Dotted});
        }
    }

    void rule(double mark, const Pen& pen)
    {
        surface_.line({area_.left(), y_of(mark)}, {area_.right(), y_of(mark)}, pen);
    }

    DrawnText axis_label(double mark, const QString& text, const Font& font = {}) const
    {
        return {{area_.left() - surface_.text_width("0"), y_of(mark)}, text, font, anchor::middle_right};
    }

    void draw_average(Labels& labels)
    {
        if (round_half_even(trend_.Total_AVG) <= lowest_)
            return;
        rule(trend_.Total_AVG, {red});
        labels.add(
            axis_label(trend_.Total_AVG, format_number(trend_.Total_AVG, "##0.0"), {.points = 7, .colour = red}));
    }

    /// A line every hundred marks below the top. The top is labelled when there is such a line at all, and the bottom
    /// only when it lies a whole hundred below the last one.
    void draw_mark_axis(Labels& labels)
    {
        const double lines_exactly = 1.0 * (highest_ - lowest_) / mark_step - 1;
        const int lines = round_half_even(lines_exactly);
        for (int line = 1; line <= lines; ++line) {
            if (line == 1)
                labels.add(axis_label(highest_, QString::number(highest_)));
            else if (line == lines_exactly)
                labels.add(axis_label(lowest_, QString::number(lowest_)));
            const int mark = highest_ - line * mark_step;
            rule(mark, {.style = LineStyle::Dotted});
            labels.add(axis_label(mark, QString::number(mark)));
        }
    }

    const MarksTrend& trend_;
    Surface& surface_;
    int days_;
    int highest_;
    int lowest_;
    QRectF area_;
};

} // namespace

void Picture_Day_AVG_Base(const MarksTrend& trend, Surface& surface, const Criteria& criteria, Out_Direction target)
{
    MarksPlot plot(trend, surface, criteria, target);
    plot.draw_frame();
    plot.draw_line();
}

void Picture_Avg_Day_Base(const MarksTrend& trend, Surface& surface, const Criteria& criteria, Out_Direction target)
{
    MarksPlot plot(trend, surface, criteria, target);
    plot.draw_frame();
    plot.draw_bars();
}

} // namespace fenro
