/*
 * Turns stops and lines into points on the page, draws rules at once and holds texts back. put and
 * put_in store each text as a wish, and settle later draws it in its own size or, if it would
 * collide, through fit_text. Settle judges by what the page has recorded so far, so rules and
 * directly drawn texts must come before it.
 */
#include "print/form_sheet.h"

#include "print/fitted_text.h"

#include <algorithm>

namespace fenro {
namespace {

constexpr int first_right_stop = 10;
constexpr double page_width = form_scale.width() - 2;
constexpr double left_margin = 0.05 * page_width;
constexpr double form_width = page_width - left_margin;

} // namespace

FormSheet FormSheet::form(Printout& printout)
{
    constexpr double table_height = 0.64 * form_scale.height(); // of the first 20 rows
    constexpr double half = form_width / 2;
    return {printout.add_page(Orientation::Landscape, form_scale),
            {0.02 * table_height, table_height / 20},
            {left_margin, 0.99 * half / 9},
            {left_margin + half, 0.98 * half / 8}};
}

FormSheet FormSheet::attachment(Printout& printout)
{
    constexpr double page_height = form_scale.height() - 2;
    // 42 rows between 10% and 99% of the height. The right half has no stops, so only those below
    // 10 are of use here.
    return {printout.add_page(Orientation::Portrait, form_scale),
            {0.1 * page_height, (0.99 - 0.1) * page_height / 42},
            {left_margin, (0.99 * form_width - left_margin) / 8},
            {}};
}

QPointF FormSheet::point(double stop, double line) const
{
    return {stop < first_right_stop ? left_stops_.at(stop) : right_stops_.at(stop - first_right_stop), lines_.at(line)};
}

void FormSheet::rule_across(const Cell& cell)
{
    for (double line = cell.top; line <= cell.bottom; ++line)
        surface_.line(point(cell.left, line), point(cell.right, line));
}

void FormSheet::rule_down(double stop, double top, double bottom, const Pen& pen)
{
    surface_.line(point(stop, top), point(stop, bottom), pen);
}

void FormSheet::put(const Cell& cell, const QString& text, const Font& font, Anchor anchor)
{
    // Keeps texts off the rules at the sides by the width of a small space.
    const double side = surface_.text_width(" ", serif(7));
    constexpr double edge = 2;
    // A left-aligned text starts exactly where it is told to.
    put_in(area(cell).adjusted(anchor.x == 0 ? 0 : side, edge, -side, -edge), text, font, anchor);
}

void FormSheet::put_in(const QRectF& room, const QString& text, const Font& font, Anchor anchor)
{
    if (text.isEmpty())
        return;
    const QPointF at = room.topLeft() + QPointF(anchor.x * room.width(), anchor.y * room.height());
    wishes_.push_back({room, {at, text, font, anchor}});
}

namespace {

/// Letters leave the top and the bottom of their line free.
QRectF ink(const Surface& surface, const DrawnText& text)
{
    // Without this, texts in adjoining rows could count as colliding.
    const QRectF bounds = surface.bounds(text);
    return bounds.adjusted(0, bounds.height() / 10, 0, -bounds.height() / 10);
}

} // namespace

bool FormSheet::in_the_way(const Wish& wish, std::span<const QRectF> texts, size_t own_text) const
{
    const QRectF area = ink(surface_, wish.whole);
    const auto crosses = [&](const Drawn& drawn) {
        const auto* rule = std::get_if<DrawnLine>(&drawn);
        // A straight rule has a rectangle without width or height, which Qt never reports as
        // intersecting, so it is widened slightly.
        return rule && rule->pen.style == LineStyle::Solid &&
               QRectF(rule->from, rule->to).normalized().adjusted(0, 0, 0.01, 0.01).intersects(area);
    };
    // The text's own entry is left out, or it would collide with itself.
    for (size_t text = 0; text < texts.size(); ++text)
        if (text != own_text && texts[text].intersects(area))
            return true;
    return std::ranges::any_of(surface_.recording(), crosses);
}

void FormSheet::settle()
{
    // The texts drawn already, then each wish in its own size.
    std::vector<QRectF> texts;
    for (const DrawnText& text : surface_.drawn<DrawnText>())
        texts.push_back(ink(surface_, text));
    // Wish n has its area at first_wish + n.
    const size_t first_wish = texts.size();
    for (const Wish& wish : wishes_)
        texts.push_back(ink(surface_, wish.whole));

    for (size_t index = 0; index < wishes_.size(); ++index) {
        const Wish& wish = wishes_[index];
        const QRectF bounds = surface_.bounds(wish.whole);
        const bool one_line = !wish.whole.text.contains('\n');
        const bool within = bounds.left() >= wish.room.left() && bounds.right() <= wish.room.right();
        const size_t drawn_before = surface_.recording().size();
        // A single line may leave its room sideways as long as it meets nothing; a text with line
        // breaks always goes to fit_text.
        if (one_line && (within || !in_the_way(wish, texts, first_wish + index)))
            surface_.text(wish.whole.at, wish.whole.text, wish.whole.font, wish.whole.anchor);
        else
            fit_text(surface_, wish.room, wish.whole.text, wish.whole.font, wish.whole.anchor);

        // The texts after it make way for what it takes now, which may be less than it would in its own size.
        QRectF taken;
        for (size_t item = drawn_before; item < surface_.recording().size(); ++item)
            if (const auto* text = std::get_if<DrawnText>(&surface_.recording()[item]))
                taken |= ink(surface_, *text);
        // Earlier wishes are thus judged by their final area, later ones still by their full size.
        texts[first_wish + index] = taken;
    }
    // A second call would otherwise draw the same texts again.
    wishes_.clear();
}

} // namespace fenro
