#pragma once

#include "print/form_sheet.h"

namespace fenro {

enum class Form { Daily = 1, Extended = 2, Both = Daily | Extended };

/// The title, the ruling and the captions: all that is the same on every day.
void draw_blank_form(FormSheet& sheet, Form form);

/// The column in rows 20 to 30, with a bar for each of the `percentages` ("90%").
void draw_consumables(FormSheet& sheet, Form form, const QStringList& percentages);

} // namespace fenro
