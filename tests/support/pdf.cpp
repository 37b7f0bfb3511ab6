/*
 * Runs two command-line tools on the file, pdfinfo for the page sizes and pdftotext for the texts,
 * and joins their outputs by position: the n-th size gets the n-th text. The sizes decide how many
 * pages there are.
 */
#include "support/pdf.h"

#include "support/testing.h"

#include <QProcess>
#include <QRegularExpression>

namespace fenro {
namespace {

QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        ADD_FAILURE() << program << " failed: " << QString(process.readAllStandardError());
    return process.readAllStandardOutput();
}

/// A PDF file names a Chinese letter by the radical that shares its glyph.
QString without_radicals(QString text)
{
    for (QChar& letter : text)
        if (letter.unicode() >= 0x2F00 && letter.unicode() <= 0x2FD5)
            letter = letter.decomposition().front();
    return text;
}

} // namespace

std::vector<PdfPage> read_pdf(const QString& path)
{
    // Without -l, pdfinfo gives one size for the whole file.
    const QString sizes = output_of("pdfinfo", {"-l", "1000000", path});
    // Each page's text ends in a form feed, so the split leaves an empty text after the last page,
    // which no size picks up.
    const QStringList texts =
        output_of("pdftotext", {"-layout", path, "-"}).replace(QRegularExpression(" +"), " ").split('\f');
    std::vector<PdfPage> pages;
    for (const auto& size : QRegularExpression(R"(size: +([\d.]+) x ([\d.]+) pts)").globalMatch(sizes))
        pages.push_back({QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble()).toSize(),
                         without_radicals(texts.value(pages.size()))});
    return pages;
}

} // namespace fenro
