/*
 * Sends a document's pages to a printer or into a PDF file through one shared page loop. The loop
 * starts the painter itself, and the caller ends it, because the two outputs finish differently: a
 * PDF is completed in memory and then written, while a print job is ended or aborted on the
 * device. Failures travel up as exceptions.
 */
#include "platform/drawing/printing.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace fenro {
namespace {

QPageLayout whole_sheet(Orientation orientation)
{
    QPageLayout layout(QPageSize(QPageSize::A4),
                       orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape, {});
    // With no margins and full page mode, the origin is the corner of the sheet, not of its
    // printable area.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

/// Leaves `painter` open on the last page. Empty `ranges` stand for all pages.
void paint_pages(const Document& document, const QPageRanges& ranges, QPagedPaintDevice& device, QPainter& painter)
{
    for (int index = 0; index < document.page_count(); ++index) {
        // Page ranges count from 1, the index from 0.
        if (!ranges.isEmpty() && !ranges.contains(index + 1))
            continue;
        const Page page = document.page(index);
        // Precedes begin() and newPage() because a layout applies to the page that is started
        // next; pages may differ in orientation.
        device.setPageLayout(whole_sheet(page.orientation));
        // For the range 3-4, page 3 opens the painter with begin() and page 4 follows with
        // newPage().
        if (!(painter.isActive() ? device.newPage() : painter.begin(&device)))
            throw Failure(document.title() + ": the printer does not take the page");
        paint(page, painter, device.logicalDpiX() / 72.0);
    }
    // Still inactive means that the document is empty or that the ranges matched none of its
    // pages.
    if (!painter.isActive())
        throw Failure(document.title() + ": there is no page to print");
}

/// The PDF engine does not notice a full disk, so the file is made in memory and written afterwards.
void write_pdf(const Document& document, const QPageRanges& ranges, const QString& path)
{
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    QPdfWriter writer(&content);
    writer.setTitle(document.title());
    QPainter painter;
    paint_pages(document, ranges, writer, painter);
    // Ending the painter completes the PDF, so the buffer may not be read earlier.
    painter.end();
    write_file(path, content.data());
}

void spool(const Document& document, QPrinter& printer)
{
    printer.setFullPage(true);
    // Declared outside the try block: unwinding would otherwise destroy it, and so end the job
    // normally, before abort() is reached.
    QPainter painter;
    try {
        paint_pages(document, printer.pageRanges(), printer, painter);
    } catch (...) {
        printer.abort();
        throw;
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw Failure(printer.printerName() + ": the print job failed");
}

} // namespace

bool print_document(const Document& document, Dialogs& dialogs)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.title());
    if (document.page_count() > 0)
        printer.setPageLayout(whole_sheet(document.page(0).orientation));
    // Naming a file switches to PDF, but the default printer, where there is one, stays the first choice.
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(proposed_pdf_path(document));
    printer.setOutputFormat(format);

    if (!dialogs.choose_printer(printer))
        return false;
    if (printer.outputFileName().isEmpty())
        spool(document, printer);
    else
        write_pdf(document, printer.pageRanges(), printer.outputFileName());
    return true;
}

void save_pdf(const Document& document, const QString& path)
{
    write_pdf(document, {}, path);
}

QString proposed_pdf_path(const Document& document)
{
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Characters that file systems reserve become spaces, and runs of spaces shrink to one: "A/B:
    // C" gives "A B C".
    const QString name = document.title().replace(QRegularExpression(R"([/\\:*?"<>|])"), " ").simplified();
    return unused_path((documents.exists() ? documents : QDir::home()).filePath(name + ".pdf"));
}

} // namespace fenro
