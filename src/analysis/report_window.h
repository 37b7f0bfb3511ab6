#pragma once

#include "common/child_window.h"
#include "platform/report/report.h"

namespace fenro {

/// The preview of one report. Several may be open; each keeps its own rows, whatever becomes of the print table.
class ReportWindow final : public ChildWindow {
public:
    ReportWindow(Program& app, std::unique_ptr<const Report> report);

    const Report& report() const { return report_; }

private:
    const Report& report_;
};

/// Opens a new preview, maximised, which bears the layout's title.
void Report_Show(Program& app, ReportLayout layout, ReportData data);

} // namespace fenro
