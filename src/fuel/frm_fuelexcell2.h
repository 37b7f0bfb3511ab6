#pragma once

#include "common/child_window.h"
#include "fuel/trip_figures.h"
#include "platform/widgets/progress.h"

#include <QLabel>

namespace fenro {

/// Imports the trip sheets that wait in qdx/, and makes the operation report of their trips.
class frm_fuelexcell2 : public ChildWindow {
public:
    explicit frm_fuelexcell2(Program& app);

private:
    void Command4_Click();
    void Command6_Click();

    void import_sheets(const QStringList& files, Busy& busy);
    /// Stores all trips of the sheet, or none and tells the user why. The trips of the import before go when the first
    /// sheet is stored.
    bool Sheet_Read(const QString& path, bool is_first, Busy& busy);
    void Report_Excel_Save(const std::vector<MeasuredTrip>& trips);
    void announce(const QString& text);

    QLabel* status_;
    ProgressBar* progress_ = new ProgressBar("ProgressBar1");
};

} // namespace fenro
