/*
 * Drawing happens inside the attempt too, so an exception from `draw` takes the same path as one
 * from printing.
 */
#include "print/print_job.h"

#include "platform/drawing/printing.h"

namespace fenro {

void print_pages(Program& app, int location, const std::function<Printout()>& draw, std::source_location caller)
{
    app.attempt(
        location, [&] { print_document(draw(), app.dialogs()); }, {}, caller);
}

} // namespace fenro
