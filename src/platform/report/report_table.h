#pragma once

#include "platform/report/report_layout.h"

#include <QMap>
#include <QVariant>

#include <vector>

namespace fenro {

/// Numbers and texts, in the order of ReportData::fields. Missing cells are empty.
using ReportRow = QVariantList;

/// A closing row that the caller has worked out, for figures that are not plain sums or averages.
struct ReportSummary {
    QString label;
    /// By field.
    QVariantMap cells;
};

struct ReportData {
    /// What the layout's wordings name: "Company_Name", "Start_Date", "End_Date", "Base_Speed", ...
    QMap<QString, QString> values;
    QStringList fields;
    /// In the order in which they are printed.
    std::vector<ReportRow> rows;
    /// Printed after the layout's own summaries.
    std::vector<ReportSummary> summaries;
};

/// One line of a report's table, as it is printed.
struct ReportLine {
    bool is_summary = false;
    /// Of a summary.
    QString label;
    /// One for each column.
    QStringList cells;
};

/// The lines that a layout makes of the data: the rows, then the summaries. A line's texts are worked out only when
/// they are asked for.
class ReportTable {
public:
    /// Throws a Failure when the layout names a field that the data lack.
    ReportTable(ReportLayout layout, ReportData data);

    const ReportLayout& layout() const { return layout_; }
    int line_count() const { return static_cast<int>(data_.rows.size() + data_.summaries.size()); }
    ReportLine line(int index) const;

    /// `wording` with the report's values in the place of their names.
    QString filled_in(const QString& wording) const;

private:
    qsizetype place_of(const QString& field) const;
    ReportSummary summed_up(const SummaryLayout& summary) const;

    ReportLayout layout_;
    /// Its summaries begin with the layout's.
    ReportData data_;
};

} // namespace fenro
