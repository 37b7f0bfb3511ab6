/*
 * Shows a filled report in a child window of the program. Report_Show joins layout and data into a
 * report, and the window hands that report on to its preview.
 */
#include "analysis/report_window.h"

#include "common/child_windows.h"
#include "platform/report/report_preview.h"
#include "platform/widgets/layout.h"

namespace fenro {

ReportWindow::ReportWindow(Program& app, std::unique_ptr<const Report> report)
    : ChildWindow(app, "ReportWindow", report->title()), report_(*report)
{
    // The title and report_ are taken from the report before this move leaves the pointer empty.
    auto* preview = new ReportPreview(std::move(report), app.dialogs());
    setLayout(column({preview}));
    layout()->setContentsMargins({});
    setFocusProxy(preview);
    // Finishing in the preview also closes the window around it.
    on(preview, &ReportPreview::finished, [this] { close(); });
    prefer_size(900, 560);
}

void Report_Show(Program& app, ReportLayout layout, ReportData data)
{
    auto report = std::make_unique<Report>(std::move(layout), std::move(data));
    ChildWindow& window = app.windows().adopt(std::make_unique<ReportWindow>(app, std::move(report)));
    app.windows().Child_Show(window);
    window.parentWidget()->showMaximized();
    window.setFocus();
}

} // namespace fenro
