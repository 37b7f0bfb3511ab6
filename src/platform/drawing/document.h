#pragma once

#include "platform/drawing/surface.h"

#include <deque>

class QPainter;

namespace fenro {

enum class Orientation { Portrait, Landscape };

/// An A4 sheet, in points.
QSizeF paper_size(Orientation orientation);
/// The sheet less a margin of 10 mm, in points. It is the same on every printer.
QRectF printable_area(Orientation orientation);

/// An A4 page whose surface spreads `scale` over the printable area.
struct Page {
    Page(Orientation orientation, QSizeF scale)
        : orientation(orientation), surface(scale, printable_area(orientation).size())
    {
    }

    Orientation orientation;
    Surface surface;
};

/// Paints the page onto a sheet whose corner is the painter's origin. One unit of `painter` must be one pixel.
void paint(const Page& page, QPainter& painter, double pixels_per_point);

/// Pages that can be previewed, printed or saved as PDF (see printing.h).
class Document {
public:
    virtual ~Document() = default;

    /// Names the print job and the proposed file.
    virtual QString title() const = 0;
    virtual int page_count() const = 0;
    /// Counted from 0.
    virtual Page page(int index) const = 0;
};

/// A document drawn page by page. No printer is involved until it is complete, so a drawing that throws leaves
/// nothing behind, and a test reads page(n).surface.
///
///     Printout printout(title);
///     draw_form(printout.add_page(Orientation::Landscape, {13215, 5235}), day);
///     print_document(printout, dialogs);
class Printout final : public Document {
public:
    explicit Printout(QString title) : title_(std::move(title)) {}

    /// The surface stays valid while further pages are added.
    Surface& add_page(Orientation orientation, QSizeF scale) { return pages_.emplace_back(orientation, scale).surface; }

    QString title() const override { return title_; }
    int page_count() const override { return static_cast<int>(pages_.size()); }
    Page page(int index) const override { return pages_.at(index); }

private:
    QString title_;
    std::deque<Page> pages_;
};

} // namespace fenro
