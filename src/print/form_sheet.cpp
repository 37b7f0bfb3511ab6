#include "print/form_sheet.h"

#include "print/fitted_text.h"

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
    const double side = surface_.text_width(" ", serif(7));
    constexpr double edge = 2;
    // A left-aligned text starts exactly where it is told to.
    fit_text(surface_, area(cell).adjusted(anchor.x == 0 ? 0 : side, edge, -side, -edge), text, font, anchor);
}

} // namespace fenro
