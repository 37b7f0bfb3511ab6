/*
 * Finds a size and line breaks for a text in a cell by trial. fit_text wraps the text at the
 * current size and, while a line is still too wide, makes the type a little smaller and wraps
 * again from the start.
 */
#include "print/fitted_text.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace fenro {
namespace {

constexpr double smallest_points = 5;
constexpr double step_points = 0.2;

/// The length of the first line: up to a line break, or as many words as fit, and one at least.
qsizetype first_line(const QString& text, const auto& fits)
{
    // The text must not be empty; wrapped sees to that.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype end = breaks.toNextBoundary();
    // Breaks after spaces count into the length, so the fit is tested on the trimmed text.
    while (end < text.size() && text[end - 1] != '\n') {
        const qsizetype next = breaks.toNextBoundary();
        if (!fits(text.left(next).trimmed()))
            break;
        end = next;
    }
    return end;
}

/// The last of `most_lines` takes all that is left.
QStringList wrapped(const QString& text, int most_lines, const auto& fits)
{
    if (fits(text))
        return {text};

    QStringList lines;
    QString rest = text.trimmed();
    while (!rest.isEmpty() && lines.size() + 1 < most_lines) {
        const qsizetype length = first_line(rest, fits);
        lines << rest.left(length).trimmed();
        rest.remove(0, length);
    }
    // The rest may be too wide or hold line breaks; fits then rejects it and the type shrinks.
    if (!rest.isEmpty())
        lines << rest.trimmed();
    return lines;
}

} // namespace

void fit_text(Surface& surface, const QRectF& cell, const QString& text, Font font, Anchor anchor)
{
    const auto fits = [&](const QString& line) {
        return !line.contains('\n') && surface.text_width(line, font) <= cell.width();
    };
    const auto lines_now = [&] {
        // A cell 30 high holds two lines of height 12.
        return wrapped(text, static_cast<int>(cell.height() / surface.text_height(font)), fits);
    };

    QStringList lines = lines_now();
    while (!std::ranges::all_of(lines, fits) && font.points > smallest_points) {
        font.points -= step_points;
        lines = lines_now();
    }

    const double height = surface.text_height(font);
    // Two lines of height 10 in a cell 30 high leave 10 free, so a centred block starts 5 down.
    QRectF band(cell.left(), cell.top() + anchor.y * (cell.height() - lines.size() * height), cell.width(), height);
    for (QString& line : lines) {
        surface.text_within(band, line.replace('\n', ' '), font, anchor);
        band.translate(0, height);
    }
}

} // namespace fenro
