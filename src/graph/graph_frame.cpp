#include "graph/graph_frame.h"

#include "common/digit_texts.h"
#include "graph/labels.h"
#include "platform/rounding.h"
#include "texts/standard.h"

#include <algorithm>

namespace fenro {
namespace {

constexpr Colour limit_colour = 0x800080;

/// What tells the two frames apart.
struct FrameStyle {
    TextId unit;
    TextId sixtieth;
    double time_points;
    Colour screen_ground;
    Colour screen_grid;
    /// How far the last time label moves to the right at the two widest zooms.
    double last_label_shift;
};

constexpr FrameStyle day_style{Text::Hour, Text::Minute, 8, 0xFFFFFF, 0xC0C0C0, 0};
constexpr FrameStyle second_style{Text::Minute, Text::Second, 7, 0xEBE0D8, 0xFFFFFF, 150};

class Frame {
public:
    Frame(Surface& surface, const GraphLayout& layout, const FrameStyle& style)
        : surface_(surface), at_(layout), style_(style), font_(sized(8)),
          time_font_(sized(style.time_points)), grid_{layout.target == Out_Direction::Screen ? style.screen_grid
                                                                                             : window_text,
                                                      1, LineStyle::Dotted}
    {
    }

    void draw(const QString& date, int speed_limit)
    {
        if (at_.target == Out_Direction::Screen)
            draw_ground();
        draw_time_grid();
        draw_time_labels(date);
        draw_value_grid();
        draw_outline();
        // Drawn after the outline: a limit of 0 lies on the base line of the speeds.
        if (speed_limit >= 0 && speed_limit < at_.Graph_Max_Speed)
            rule(at_.Make_Y(speed_limit), {limit_colour});
        draw_titles();
    }

private:
    Font sized(double points) const { return {at_.target == Out_Direction::InsidePage ? points - 1 : points}; }
    void rule(double y, const Pen& pen) { surface_.line({at_.Graph_Left, y}, {at_.Graph_Right, y}, pen); }

    void draw_ground()
    {
        constexpr Colour label_ground = 0xF8F5F3;
        const QPointF corner(at_.Graph_Left, at_.Graph_Bottom);
        surface_.filled_box({at_.Graph_Label_X, at_.Graph_Top}, corner, label_ground);
        surface_.filled_box({at_.Graph_Right, at_.Graph_Top}, corner, style_.screen_ground);
    }

    void draw_outline()
    {
        for (const double y :
             {at_.Graph_Top, at_.Graph_Status_Base, at_.Graph_Speed_Top, at_.Graph_Speed_Base, at_.Graph_Bottom})
            surface_.line({at_.Graph_Label_X, y}, {at_.Graph_Right, y});
        for (const double x : {at_.Graph_Label_X, at_.Graph_Left, at_.Graph_Right})
            surface_.line({x, at_.Graph_Top}, {x, at_.Graph_Bottom});
    }

    int divisions() const { return at_.zoom.Zoom_Type <= 2 ? 12 : at_.zoom.Zoom_Type; }
    double division_width() const { return (at_.Graph_Right - at_.Graph_Left) / divisions(); }
    double division_x(int division) const { return at_.Graph_Left + division * division_width(); }
    bool shows_everything() const { return at_.zoom.Zoom_Type == at_.whole_span; }

    void draw_time_grid()
    {
        for (int i = 1; i < divisions(); ++i)
            surface_.line({division_x(i), at_.Graph_Top}, {division_x(i), at_.Graph_Bottom}, grid_);
    }

    DrawnText time_label(int division) const
    {
        const int sample = at_.zoom.first_sample() + division * at_.zoom.Zoom_Type * 60 / divisions();
        const bool between_units = sample % 60 != 0;
        QString text = QString::number(between_units ? sample % 60 : sample / 60);
        if (!shows_everything() || division == 0 || division == divisions())
            text += (between_units ? style_.sixtieth : style_.unit).str();
        return {{division_x(division), at_.Graph_Bottom}, text, time_font_, below_axis};
    }

    /// It ends near the right edge, unless that would crowd out the label before it.
    DrawnText last_time_label(const DrawnText& before) const
    {
        DrawnText label = time_label(divisions());
        label.anchor.x = shows_everything() ? 0.8 : 1;
        if (2 * at_.zoom.Zoom_Type >= at_.whole_span)
            label.at.rx() += style_.last_label_shift;
        const QRectF room = label_room(surface_, label);
        const double overlap = label_room(surface_, before).right() + 1 - room.left();
        label.at.rx() += std::max(0.0, std::min(overlap, surface_.scale_width() - room.right()));
        return label;
    }

    /// It is centred under the label column, as far as the first time label leaves it room.
    DrawnText date_label(const QString& date) const
    {
        DrawnText label{
            {(at_.Graph_Label_X + at_.Graph_Left) / 2, at_.Graph_Bottom}, Stamp_To_Dash(date), time_font_, below_axis};
        const double overlap = label_room(surface_, label).right() + 1 - label_room(surface_, time_label(0)).left();
        label.at.rx() -= std::max(0.0, overlap);
        return label;
    }

    void draw_time_labels(const QString& date)
    {
        const double with_gap = surface_.text_width(time_label(divisions() - 1).text + "0 ", time_font_);
        const int stride = label_stride(with_gap, division_width());
        Labels labels(surface_);
        labels.add(time_label(0));
        labels.add(date_label(date));
        labels.add(last_time_label(time_label((divisions() - 1) / stride * stride)));
        for (int i = stride; i < divisions(); i += stride)
            labels.add(time_label(i));
    }

    /// A band's grid lines lie ten units apart below `top`, counting down by `step` from `top_value`. The first
    /// `labelled` of them carry their value, `anchor` of it on `at_x`, wherever the label stays inside the band.
    /// Returns the left edge of the widest label: the right edge of the band's title.
    double draw_scale(double top, int top_value, int step, int lines, int labelled, double at_x, Anchor anchor)
    {
        const double pitch = 10 * at_.Graph_Y_Step;
        const double height = label_room(surface_, {{}, "0", font_}).height();
        const int stride = label_stride(height, pitch);
        double left = at_.Graph_Left;
        for (int line = 1; line <= lines && line * step < top_value; ++line) {
            const double y = top + line * pitch;
            const int value = top_value - line * step;
            rule(y, grid_);
            const bool clear_of_edge = pitch * value / step >= height / 2;
            if (line <= labelled && (line % stride == 0 || lines == 1) && clear_of_edge) {
                const DrawnText label{{at_x, y}, QString::number(value), font_, anchor};
                surface_.text(label.at, label.text, label.font, label.anchor);
                left = std::min(left, surface_.bounds(label).left());
            }
        }
        return left;
    }

    // (RPM units + top speed) / 10 - 1 lines, rounded halves to even, run down from the top of the RPM band, so that a
    // top of 62 km/h is ruled down to 12. The RPM band takes its units / 10 of them, rounded likewise, and the last of
    // those, on its border with the speeds, carries no number. Each band's lines lie at its own values, so that an RPM
    // band which ends between two lines does not shift the speeds. The distance band holds 10 km, two units a km.
    void draw_value_grid()
    {
        rule(at_.status_middle(), grid_);
        const double rpm_units = at_.Graph_Max_Rpm * 10.0 / Graph_Rpm_Step;
        const int lines = round_half_even((rpm_units + at_.Graph_Max_Speed) / 10 - 1);
        const int rpm_lines = round_half_even(rpm_units) / 10;
        const double numbers_x = at_.Graph_Left - surface_.text_width("0", font_);
        rpm_numbers_left_ = draw_scale(at_.Graph_Status_Base, at_.Graph_Max_Rpm, Graph_Rpm_Step,
                                       std::min(lines, rpm_lines), rpm_lines - 1, numbers_x, anchor::middle_right);
        speed_numbers_left_ = draw_scale(at_.Graph_Speed_Top, at_.Graph_Max_Speed, 10, lines - rpm_lines,
                                         lines - rpm_lines, numbers_x, anchor::middle_right);
        const int distance_lines = round_half_even(Graph_Band_Units / 10.0 - 1);
        distance_numbers_left_ = draw_scale(at_.Graph_Speed_Base, Graph_Band_Units / 2, 5, distance_lines,
                                            distance_lines, at_.Graph_Left, {1.5, 0.5});
    }

    /// The label column between two heights, left of the band's numbers.
    QRectF title_cell(double top, double bottom, double numbers_left) const
    {
        const double gap = surface_.text_width("0", font_) / 2;
        return {QPointF(at_.Graph_Label_X + gap, top), QPointF(numbers_left - gap, bottom)};
    }

    /// `anchor` of the title on the middle of the label column at `y`. Where that would cross the outline or touch the
    /// band's numbers, it moves as little as keeps it inside `cell`; only a title wider than the cell is broken or set
    /// smaller.
    void draw_title_at(double y, Anchor anchor, const QString& title, const QRectF& cell)
    {
        DrawnText text{{(at_.Graph_Label_X + at_.Graph_Left) / 2, y}, title, font_, anchor};
        const QRectF room = surface_.bounds(text);
        if (room.width() > cell.width())
            return draw_title(surface_, cell, title, font_);
        text.at.rx() += std::clamp(0.0, cell.left() - room.left(), cell.right() - room.right());
        surface_.text(text.at, text.text, text.font, text.anchor);
    }

    void draw_titles()
    {
        const double middle = (at_.Graph_Speed_Top + at_.Graph_Speed_Base) / 2;
        const double line = surface_.text_height(font_);
        draw_title_at(at_.status_middle(), {0.7, 0.5}, Text::OperationStatus,
                      title_cell(at_.Graph_Top, at_.Graph_Status_Base, at_.Graph_Left));
        draw_title_at(middle, {0.7, 1}, Text::DrivingSpeed,
                      title_cell(middle - 1.5 * line, middle + 0.5 * line, speed_numbers_left_));
        draw_title_at(middle, {0.7, -1}, "(Km/h)", title_cell(middle + line, middle + 2 * line, speed_numbers_left_));
        draw_title_at((at_.Graph_Speed_Base + at_.Graph_Bottom) / 2, {0.6, 0.5}, Text::TotalDrivingDistance,
                      title_cell(at_.Graph_Speed_Base, at_.Graph_Bottom, distance_numbers_left_));
        if (at_.Graph_Max_Rpm > 0)
            draw_title_at((at_.Graph_Status_Base + at_.Graph_Speed_Top) / 2, {0.7, 0.5}, "R.P.M",
                          title_cell(at_.Graph_Status_Base, at_.Graph_Speed_Top, rpm_numbers_left_));
    }

    Surface& surface_;
    const GraphLayout& at_;
    const FrameStyle& style_;
    Font font_;
    Font time_font_;
    Pen grid_;
    double rpm_numbers_left_ = 0;
    double speed_numbers_left_ = 0;
    double distance_numbers_left_ = 0;
};

} // namespace

void Picture_Base_Draw(Surface& surface, const GraphLayout& layout, const QString& date, int speed_limit)
{
    Frame(surface, layout, day_style).draw(date, speed_limit);
}

void Picture_Base_Draw_360(Surface& surface, const GraphLayout& layout, const QString& date, int speed_limit)
{
    Frame(surface, layout, second_style).draw(date, speed_limit);
}

Pen curve_pen(const GraphLayout& layout, Colour colour)
{
    return {colour, layout.target == Out_Direction::InsidePage ? 3 : 1};
}

void draw_sample_bar(Surface& surface, const GraphLayout& layout, int sample, double top, double base, Colour outline)
{
    const double x = layout.Make_X(sample);
    const double half = 5 * layout.Graph_X_Step;
    surface.box({std::max(x - half, layout.Graph_Left), top}, {std::min(x + half, layout.Graph_Right), base}, {outline},
                {speed_colour, FillStyle::Hatched});
}

void draw_cursor_mark(Surface& surface, const GraphLayout& layout, std::optional<double> x)
{
    if (x && layout.spans(*x))
        surface.line({*x, layout.Graph_Top}, {*x, layout.Graph_Bottom}, {0x0000FF, 1, LineStyle::Dashed});
}

} // namespace fenro
