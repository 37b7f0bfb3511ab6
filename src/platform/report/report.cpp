/*
 * Divides the lines of a ReportTable into pages and draws the one asked for. Report works out from
 * the layout how many lines fit, and a PageWriter made for that page draws header, headings, lines
 * and footer. The functions for heights are shared by paging and drawing, so a change to a height
 * moves both together. Nothing is kept between pages.
 */
#include "platform/report/report.h"

#include "texts/printing.h"

#include <algorithm>
#include <vector>

namespace fenro {
namespace {

// A report's pages are scaled in points.
constexpr double title_height = 40;
// Lines, header lines and heading tiers all have this height.
constexpr double line_height = 15;
constexpr double heading_line_height = 11;
constexpr double header_gap = 3;
constexpr double footer_height = 20;
constexpr double cell_padding = 3;

constexpr Font title_font{.points = 16, .bold = true};
constexpr Font header_font{.points = 9};
constexpr Font row_font{.points = 8};
constexpr Font strong_font{.points = 8, .bold = true};
constexpr Pen ruling{0x808080};
constexpr Fill heading_fill{0xE4E4E4};
constexpr Fill summary_fill{0xF4F4F4};

// With two header lines: 40 + 2 * 15 + 3 = 73.
double headings_top(const ReportLayout& layout)
{
    return title_height + layout.header.size() * line_height + header_gap;
}

// One column with an `under` text gives the whole page a second tier. From headings at 73 the
// lines start at 88 with one tier and at 103 with two; two-line headings add 11 to either.
double lines_top(const ReportLayout& layout)
{
    const bool two_tiers = std::ranges::any_of(layout.columns, [](const auto& c) { return !c.under.isEmpty(); });
    return headings_top(layout) + (two_tiers ? 2 : 1) * line_height +
           (layout.two_line_headings ? heading_line_height : 0);
}

// Rounds down to an even number and gives at least 2, even when the header leaves no room. A room
// of 590 points holds 39 lines, so 19 pairs and 38 lines.
int lines_per_page(const ReportLayout& layout)
{
    const double room = printable_area(layout.orientation).height() - lines_top(layout) - footer_height;
    // An even number, so that the two lines of a total's block stay on one page.
    return std::max(1, static_cast<int>(room / line_height) / 2) * 2;
}

/// The blank nearest the middle of the text, or -1.
qsizetype middle_blank(const QString& text)
{
    const qsizetype middle = text.size() / 2;
    const qsizetype before = text.lastIndexOf(' ', middle), after = text.indexOf(' ', middle);
    return before < 0 || (after >= 0 && after - middle < middle - before) ? after : before;
}

// Draws on one surface. It holds references to the table and the surface, which must both outlive
// it.
class PageWriter {
public:
    PageWriter(const ReportTable& table, Surface& surface)
        : table_(table), columns_(table.layout().columns), surface_(surface)
    {
        // `edges_` begins with 0 and gets one more entry than there are columns. Widths are
        // shares, not points: 1, 1 and 2 on 400 points give edges at 0, 100, 200 and 400. Their
        // sum must be above zero.
        for (const ReportColumn& column : columns_)
            edges_.push_back(edges_.back() + column.width);
        const double points_per_share = surface.scale_width() / edges_.back();
        for (double& edge : edges_)
            edge *= points_per_share;
    }

    void write_header(const QString& title)
    {
        const double width = surface_.scale_width();
        surface_.text_within({0, 0, width, title_height}, title, title_font);
        double top = title_height;
        for (const ReportHeaderLine& line : table_.layout().header) {
            const QString right = table_.filled_in(line.right);
            // The right text counts for at most half the width, so a long one cannot push out the
            // left. On 500 points a right text of 300 counts as 250 and leaves 500 - 250 - 15 =
            // 235.
            const double right_width = std::min(surface_.text_width(right, header_font), width / 2);
            surface_.text_within({0, top, width - right_width - line_height, line_height}, table_.filled_in(line.left),
                                 header_font, anchor::middle_left);
            surface_.text_within({width / 2, top, width / 2, line_height}, right, header_font, anchor::middle_right);
            top += line_height;
        }
    }

    void write_headings()
    {
        const double top = headings_top(table_.layout());
        const double bottom = lines_top(table_.layout());
        // `first` is where the current run of neighbours with the same `under` begins. Each column
        // gets its own heading at once; the cell that spans the run is drawn when the next column
        // differs or there is none. Columns without `under` take the full height and get no
        // spanning cell.
        for (size_t first = 0, end = 1; end <= columns_.size(); ++end) {
            const ReportColumn& column = columns_[end - 1];
            const bool spanned = !column.under.isEmpty();
            write_heading(area(end - 1, end, spanned ? top + line_height : top, bottom), column.heading);
            if (end < columns_.size() && columns_[end].under == column.under)
                continue;
            if (spanned)
                write_heading(area(first, end, top, top + line_height), column.under);
            first = end;
        }
    }

    void write_line(const ReportLine& line, double top)
    {
        const bool plain = !line.is_summary;
        const Font& font = plain ? row_font : strong_font;
        const Fill& fill = plain ? no_fill : summary_fill;
        const double bottom = top + line_height;
        size_t column = 0;
        // In a summary the empty cells at the left merge into one that holds the label: with "",
        // "", "12" the label spans two columns. An ordinary line stays at column 0 and draws each
        // cell. `line.cells` needs an entry for each column.
        while (!plain && column < columns_.size() && line.cells[column].isEmpty())
            ++column;
        if (column > 0)
            write_cell(area(0, column, top, bottom), line.label, font, anchor::middle_left, fill);
        for (; column < columns_.size(); ++column)
            write_cell(area(column, column + 1, top, bottom), line.cells[column], font, columns_[column].anchor, fill);
    }

    void write_footer(const QString& text)
    {
        surface_.text({surface_.scale_width() / 2, surface_.scale_height()}, text, row_font, {0.5, 1});
    }

private:
    // `end_column` is one past the last, which works for the last column because of the extra
    // edge.
    QRectF area(size_t first_column, size_t end_column, double top, double bottom) const
    {
        return {QPointF(edges_[first_column], top), QPointF(edges_[end_column], bottom)};
    }

    void write_heading(const QRectF& cell, const QString& wording)
    {
        const QString text = table_.filled_in(wording).trimmed();
        const qsizetype blank = middle_blank(text);
        const double width = cell.width() - 2 * cell_padding;
        // Breaks only when the layout allows it, the text is too wide and there is a blank to
        // break at. The height test leaves out the spanning cells, which are just one line high.
        const bool breaks = table_.layout().two_line_headings && cell.height() > line_height && blank >= 0 &&
                            surface_.text_width(text, strong_font) > width;
        // The box comes first and empty, because its fill would cover text drawn before it.
        write_cell(cell, breaks ? QString() : text, strong_font, anchor::centre, heading_fill);
        if (breaks) {
            // The two lines meet at the middle of the cell. In one 26 high they take 2 to 13 and
            // 13 to 24.
            const QRectF lower(cell.left() + cell_padding, cell.center().y(), width, heading_line_height);
            surface_.text_within(lower.translated(0, -heading_line_height), text.left(blank), strong_font);
            surface_.text_within(lower, text.mid(blank + 1), strong_font);
        }
    }

    void write_cell(const QRectF& cell, const QString& text, const Font& font, Anchor anchor, const Fill& fill)
    {
        surface_.box(cell.topLeft(), cell.bottomRight(), ruling, fill);
        surface_.text_within(cell.adjusted(cell_padding, 0, -cell_padding, 0), text, font, anchor);
    }

    const ReportTable& table_;
    const std::vector<ReportColumn>& columns_;
    Surface& surface_;
    std::vector<double> edges_{0};
};

} // namespace

Report::Report(ReportLayout layout, ReportData data) : table_(std::move(layout), std::move(data)) {}

int Report::page_count() const
{
    const int capacity = lines_per_page(table_.layout());
    // Rounds up: 81 lines at 40 a page give (81 + 39) / 40 = 3. A table without lines still gets
    // one page.
    return std::max(1, (table_.line_count() + capacity - 1) / capacity);
}

QString Report::title() const
{
    return table_.filled_in(table_.layout().title);
}

// `index` counts from 0, the printed number from 1. With 81 lines at 40 a page, index 2 has
// `first` 80 and `end` 81 and so draws one line.
Page Report::page(int index) const
{
    const ReportLayout& layout = table_.layout();
    Page page(layout.orientation, printable_area(layout.orientation).size());
    PageWriter writer(table_, page.surface);
    writer.write_header(title());
    writer.write_headings();
    const int first = index * lines_per_page(layout);
    const int end = std::min(first + lines_per_page(layout), table_.line_count());
    for (int line = first; line < end; ++line)
        writer.write_line(table_.line(line), lines_top(layout) + (line - first) * line_height);
    writer.write_footer(Text::PageOfPages.arg(QString::number(index + 1), QString::number(page_count())));
    return page;
}

} // namespace fenro
