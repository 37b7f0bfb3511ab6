#pragma once

#include "platform/drawing/document.h"
#include "platform/report/report_table.h"

namespace fenro {

/// A table of rows on numbered A4 pages. A page is drawn only when it is asked for, so the first one of a long
/// report is there at once.
///
///     Report report(load_report_layout("over_speed"), {.values = ..., .fields = ..., .rows = ...});
class Report final : public Document {
public:
    /// Throws a Failure when the layout names a field that the data lack.
    Report(ReportLayout layout, ReportData data);

    /// The printed lines, without their division into pages.
    const ReportTable& table() const { return table_; }

    QString title() const override;
    int page_count() const override;
    Page page(int index) const override;

private:
    ReportTable table_;
};

} // namespace fenro
