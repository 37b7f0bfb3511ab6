/*
 * Edits the default exchange intervals in a form built from a table of boxes. Each box is tied to
 * one member of the interval structure, so loading, restoring and saving are loops over the same
 * pairs. The values read at opening are kept as a copy, which the restore button writes back into
 * the boxes. Saving collects all boxes into a fresh structure and stores it as a whole.
 */
#include "maintenance/frm_inspection1.h"

#include "common/numbers.h"
#include "maintenance/default_intervals.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/keys.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"

namespace fenro {
namespace {

/// Line by line, two to a line. `consumable` is a position in `consumables`.
const struct {
    const char* name;
    // Positions 0 to 10 each appear once. The order here sets only the place on the form: the
    // first line shows consumables 5 and 3.
    int consumable;
} interval_boxes[] = {{"TDBNum_Val_0", 5}, {"TDBNum_Val_11", 3}, {"TDBNum_Val_1", 6}, {"TDBNum_Val_2", 7},
                      {"TDBNum_Val_3", 8}, {"TDBNum_Val_4", 1},  {"TDBNum_Val_5", 9}, {"TDBNum_Val_6", 10},
                      {"TDBNum_Val_7", 0}, {"TDBNum_Val_8", 2},  {"TDBNum_Val_9", 4}};

} // namespace

frm_Inspection1::frm_Inspection1(Program& app) : ChildWindow(app, "frm_Inspection1", Text::SetExchangeInterval)
{
    fix_frame();
    auto* save = new PictureButton("Command1_0", Icon::Save, Text::Save);
    auto* restore = new PictureButton("Command1_1", Icon::Edit, Text::Edit);
    auto* exit = exit_button("Command1_4");

    setLayout(column({
        heading("SSPanel3", Text::SetExchangeInterval),
        row({{group(Text::EquipmentName, interval_form()), 1}, column({save, restore, stretch, exit})}),
    }));
    order_tabs(this);

    on_click(save, &frm_Inspection1::Interval_Save);
    on_click(restore, &frm_Inspection1::Interval_Restore);
}

QLayout* frm_Inspection1::interval_form()
{
    std::vector<FormField> fields;
    for (const auto& [name, consumable] : interval_boxes) {
        auto* box = new NumberBox(name, 7, 1);
        enter_moves_on(box);
        // Interval and caption come from the same position, so a box cannot be labelled as one
        // consumable and save another.
        boxes_.push_back({box, consumables[consumable].interval});
        fields.push_back({consumables[consumable].name, box});
    }
    return form(fields, 2);
}

void frm_Inspection1::Form_Load()
{
    trap(1034, [&] { Interval_Load(); });
}

void frm_Inspection1::Interval_Load()
{
    // While nothing is stored, the boxes are left untouched and the copy keeps its initial values.
    if (const std::optional<Cls_BaseInspection> stored = stored_intervals(app_.database())) {
        at_opening_ = *stored;
        Interval_Restore();
    }
}

void frm_Inspection1::Interval_Restore()
{
    // Goes back to the values read at opening, even after a save, as saving does not change that
    // copy.
    for (const auto& [box, interval] : boxes_)
        box->setText(number_text(at_opening_.*interval));
}

bool frm_Inspection1::Interval_Save()
{
    Cls_BaseInspection typed;
    // A box without a value is saved as 0.
    for (const auto& [box, interval] : boxes_)
        typed.*interval = box->value().value_or(0);

    const bool saved = app_.attempt(
        1035, [&] { store_intervals(app_.database(), typed); }, Text::SaveFailed);
    if (saved)
        app_.dialogs().inform(Text::Saved);
    return saved;
}

} // namespace fenro
