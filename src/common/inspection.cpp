#include "common/inspection.h"

#include "platform/database.h"
#include "texts/standard.h"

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
    for (int field = 0; const Consumable& consumable : consumables)
        BaseInspection.*consumable.interval = row.number(field++);
}

} // namespace fenro
