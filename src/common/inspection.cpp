/*
 * Fills the default exchange intervals from the first row of S_D15, through a table that pairs
 * each item's name with a pointer to its member. The loader goes by position alone, so moving an
 * entry of the table would put intervals under the wrong items.
 */
#include "common/inspection.h"

#include "common/numbers.h"
#include "platform/database.h"
#include "texts/standard.h"

#include <QDebug>

namespace fenro {

const std::array<Consumable, 11> consumables = {{
    {Text::EngineOil, &Cls_BaseInspection::Base_Eng},
    {Text::TransmissionOil, &Cls_BaseInspection::Base_Gear},
    {Text::BrakeOil, &Cls_BaseInspection::Base_Brake},
    {Text::ClutchOil, &Cls_BaseInspection::Base_Clutch},
    {Text::Tire, &Cls_BaseInspection::Base_Battery},
    {Text::OilFilter, &Cls_BaseInspection::Base_Wire},
    {Text::LightOilFilter, &Cls_BaseInspection::Base_Plug},
    {Text::TrFilter, &Cls_BaseInspection::Base_Lining},
    {Text::AirFilter, &Cls_BaseInspection::Base_Time},
    {Text::DifferentialOil, &Cls_BaseInspection::Base_Outside},
    {Text::HandleOil, &Cls_BaseInspection::Base_Tire},
}};

void Cls_Inspection::load(Database& database)
{
    Recordset row = database.query("SELECT * FROM S_D15");
    if (!row.next())
        return;
    // A number as it is read anywhere; one without a value is 0, and so is a damaged one, which the log names.
    for (int field = 0; const Consumable& consumable : consumables) {
        // The index is raised after the read, so the warning counts from 1: the brake oil is read
        // at index 2 and named D_F3.
        const QString stored = row.text(field++);
        const std::optional<double> interval = to_number(stored);
        if (!interval && !stored.trimmed().isEmpty())
            qWarning().noquote().nospace()
                << "interval S_D15.D_F" << field << " \"" << stored << "\" is no number; 0 is used";
        BaseInspection.*consumable.interval = interval.value_or(0);
    }
}

} // namespace fenro
