#pragma once

#include "platform/dialogs.h"
#include "platform/drawing/document.h"

// Output that cannot be completed throws a Failure, and leaves neither an open print job nor a half-written file.
namespace fenro {

/// Prints on the printer, or into the PDF file, that the user picks in the print dialog; false when cancelled.
/// It needs no installed printer.
bool print_document(const Document& document, Dialogs& dialogs);

/// Creates or replaces the file in one step.
void save_pdf(const Document& document, const QString& path);

/// A free file name made of the title, in the user's documents folder.
QString proposed_pdf_path(const Document& document);

} // namespace fenro
