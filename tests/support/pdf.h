#pragma once

#include <QSize>
#include <QString>

#include <vector>

namespace fenro {

inline constexpr QSize a4_portrait{595, 842};
inline constexpr QSize a4_landscape{842, 595};

struct PdfPage {
    /// In whole points.
    QSize size;
    /// Laid out as on the page, with each run of blanks cut to one.
    QString text;
};

/// The pages of a PDF file. A file that cannot be read fails the test.
std::vector<PdfPage> read_pdf(const QString& path);

} // namespace fenro
