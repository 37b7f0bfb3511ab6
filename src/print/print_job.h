#pragma once

#include "common/program.h"
#include "platform/drawing/document.h"

#include <functional>

namespace fenro {

/// The type of every printout.
constexpr Font serif(double points, bool bold = false)
{
    return {points, Typeface::Serif, bold};
}

/// Draws the pages, then sends them through the print dialog. A failure is reported under `location` and shown.
void print_pages(Program& app, int location, const std::function<Printout()>& draw,
                 std::source_location caller = std::source_location::current());

} // namespace fenro
