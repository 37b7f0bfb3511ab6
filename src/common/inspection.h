#pragma once

#include "platform/text.h"

#include <array>

namespace fenro {

class Database;

/// The default exchange intervals in km. Most names no longer say what they hold: go through `consumables`.
struct Cls_BaseInspection {
    double Base_Eng = 0;
    double Base_Gear = 0;
    double Base_Brake = 0;
    double Base_Clutch = 0;
    double Base_Battery = 0;
    double Base_Wire = 0;
    double Base_Plug = 0;
    double Base_Lining = 0;
    double Base_Time = 0;
    double Base_Outside = 0;
    double Base_Tire = 0;
};

struct Consumable {
    TextId name;
    double Cls_BaseInspection::*interval;
};

/// In the order of the fields of S_D15, which is also that of a car's copies in S_D1 and S_D13.
extern const std::array<Consumable, 11> consumables;

/// The intervals that new cars get. They are read at start-up only, so saved ones count from the next start.
struct Cls_Inspection {
    Cls_BaseInspection BaseInspection;

    /// An empty table leaves every interval 0.
    void load(Database& database);
};

} // namespace fenro
