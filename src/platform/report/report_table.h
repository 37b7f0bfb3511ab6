#pragma once

#include "platform/report/report_layout.h"

#include <QMap>
#include <QVariant>

#include <span>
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
    enum class Kind { Row, GroupHeading, Summary };

    Kind kind = Kind::Row;
    QString label;
    /// One for each column.
    QStringList cells;
};

/// The lines that a layout makes of the data. Their texts and sums are worked out only when they are asked for.
class ReportTable {
public:
    /// Throws a Failure when the layout names a field that the data lack.
    ReportTable(ReportLayout layout, ReportData data);

    const ReportLayout& layout() const { return layout_; }
    int line_count() const { return static_cast<int>(entries_.size()); }
    ReportLine::Kind kind(int index) const { return entries_.at(index).kind; }
    ReportLine line(int index) const;

    /// `wording` with the report's values in the place of their names.
    QString filled_in(const QString& wording) const { return filled_in(wording, data_.rows); }

private:
    using Rows = std::span<const ReportRow>;

    struct Entry {
        ReportLine::Kind kind;
        size_t first_row;
        size_t row_count;
        /// For a summary line, its place in `summaries_`; the caller's summaries count on from there.
        size_t summary = 0;
    };

    void check_fields() const;
    void add_group(size_t first_row, size_t row_count);
    bool in_one_group(const ReportRow& a, const ReportRow& b) const;
    QVariant cell(const ReportRow& row, const QString& field) const;
    QString filled_in(const QString& wording, Rows rows) const;
    QVariant figure(Rows rows, const QString& field, bool averaged) const;
    ReportSummary summary(size_t index, Rows rows) const;

    ReportLayout layout_;
    ReportData data_;
    /// Those of a group, then those of the whole report.
    std::vector<SummaryLayout> summaries_;
    std::vector<Entry> entries_;
};

} // namespace fenro
