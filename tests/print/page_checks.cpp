/*
 * Checks a drawn page through the rectangles that its texts and lines occupy, and repeats a given
 * check under each language.
 */
#include "page_checks.h"

#include "support/testing.h"

#include <algorithm>

namespace fenro {
namespace {

/// Letters leave the top and the bottom of their line free.
QRectF ink(const Surface& page, const DrawnText& text)
{
    const QRectF bounds = page.bounds(text);
    return bounds.adjusted(0, bounds.height() / 10, 0, -bounds.height() / 10);
}

} // namespace

QStringList colliding_texts(const Surface& page)
{
    QStringList found;
    const std::vector<DrawnText> texts = page.drawn<DrawnText>();
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const QRectF area = ink(page, *text);
        // Only earlier texts are compared, so of two overlapping texts the later one is reported.
        if (!QRectF({}, page.scale()).contains(area) ||
            std::any_of(texts.begin(), text, [&](const DrawnText& other) { return ink(page, other).intersects(area); }))
            found << text->text;
    }
    return found;
}

QStringList struck_texts(const Surface& page)
{
    QStringList found;
    for (const DrawnText& text : page.drawn<DrawnText>())
        if (std::ranges::any_of(page.drawn<DrawnLine>(), [area = ink(page, text)](const DrawnLine& line) {
                // A level or upright line gives a rectangle without height or width, which
                // intersects nothing; the added 0.01 gives it an area.
                return line.pen.style == LineStyle::Solid &&
                       QRectF(line.from, line.to).normalized().adjusted(0, 0, 0.01, 0.01).intersects(area);
            }))
            found << text.text;
    return found;
}

QString text_at(const Surface& page, double x, double y)
{
    for (const DrawnText& text : page.drawn<DrawnText>())
        if (page.bounds(text).contains(x * page.scale_width(), y * page.scale_height()))
            return text.text;
    return {};
}

void in_every_language(const std::function<void()>& check)
{
    // English comes last, which leaves it installed afterwards.
    for (const Language language : {Language::Korean, Language::Chinese, Language::English}) {
        install_language(language);
        SCOPED_TRACE(static_cast<int>(language));
        check();
    }
}

} // namespace fenro
