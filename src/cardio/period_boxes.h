#pragma once

#include "platform/dialogs.h"
#include "platform/widgets/date_boxes.h"

#include <QLayout>

namespace fenro {

/// The two dates of the export and the deletion window. Both start on today.
struct PeriodBoxes {
    PeriodBoxes();

    /// The captioned boxes, below the window's own choice of a car.
    QLayout* form_with(QWidget* car) const;
    /// Whether they hold a period; the user is told when they do not.
    bool check(Dialogs& dialogs) const;

    DateBox* const first = new DateBox("TDBDate1_0");
    DateBox* const last = new DateBox("TDBDate1_1");
};

} // namespace fenro
