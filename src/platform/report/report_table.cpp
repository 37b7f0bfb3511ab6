#include "platform/report/report_table.h"

#include "platform/failure.h"
#include "platform/rounding.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace fenro {
namespace {

std::optional<double> number_in(const QVariant& cell)
{
    bool is_number = false;
    const double number = cell.toDouble(&is_number);
    return is_number && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString hours_and_minutes(double minutes)
{
    const auto whole = static_cast<long long>(round_half_away(minutes));
    return QString::asprintf("%s%lld:%02lld", whole < 0 ? "-" : "", std::abs(whole) / 60, std::abs(whole) % 60);
}

QString formatted(const QVariant& cell, const QString& format)
{
    const std::optional<double> number = format.isEmpty() ? std::nullopt : number_in(cell);
    if (!number)
        return cell.toString().simplified();
    return format == minutes_format ? hours_and_minutes(*number) : format_number(*number, format.toStdString());
}

} // namespace

ReportTable::ReportTable(ReportLayout layout, ReportData data) : layout_(std::move(layout)), data_(std::move(data))
{
    if (layout_.group)
        summaries_ = layout_.group->summaries;
    const size_t first_closing = summaries_.size();
    summaries_.insert(summaries_.end(), layout_.summaries.begin(), layout_.summaries.end());
    check_fields();

    const std::vector<ReportRow>& rows = data_.rows;
    for (size_t first = 0, end = 1; end <= rows.size(); ++end) {
        if (end == rows.size() || !in_one_group(rows[first], rows[end])) {
            add_group(first, end - first);
            first = end;
        }
    }
    for (size_t index = first_closing; index < summaries_.size() + data_.summaries.size(); ++index)
        entries_.push_back({ReportLine::Kind::Summary, 0, rows.size(), index});
}

ReportLine ReportTable::line(int index) const
{
    const Entry& entry = entries_.at(index);
    const Rows rows = Rows(data_.rows).subspan(entry.first_row, entry.row_count);
    ReportSummary figures;
    if (entry.kind == ReportLine::Kind::Summary)
        figures = summary(entry.summary, rows);
    else if (entry.kind == ReportLine::Kind::GroupHeading)
        figures.label = filled_in(layout_.group->heading, rows);

    ReportLine line{entry.kind, figures.label};
    for (const ReportColumn& column : layout_.columns) {
        const bool is_row = entry.kind == ReportLine::Kind::Row;
        line.cells << formatted(is_row ? cell(rows[0], column.field) : figures.cells.value(column.field),
                                column.format);
    }
    return line;
}

void ReportTable::check_fields() const
{
    QStringList named = layout_.group ? layout_.group->by : QStringList();
    for (const ReportColumn& column : layout_.columns)
        named << column.field;
    for (const SummaryLayout& summary : summaries_)
        named << summary.summed << summary.averaged;
    for (const QString& field : named)
        if (!data_.fields.contains(field))
            throw Failure(layout_.title + ": no field " + field);
}

void ReportTable::add_group(size_t first_row, size_t row_count)
{
    if (layout_.group && !layout_.group->heading.isEmpty())
        entries_.push_back({ReportLine::Kind::GroupHeading, first_row, row_count});
    for (size_t row = first_row; row < first_row + row_count; ++row)
        entries_.push_back({ReportLine::Kind::Row, row, 1});
    for (size_t index = 0; layout_.group && index < layout_.group->summaries.size(); ++index)
        entries_.push_back({ReportLine::Kind::Summary, first_row, row_count, index});
}

bool ReportTable::in_one_group(const ReportRow& a, const ReportRow& b) const
{
    const auto agree = [&](const QString& field) { return cell(a, field) == cell(b, field); };
    return !layout_.group || std::ranges::all_of(layout_.group->by, agree);
}

QVariant ReportTable::cell(const ReportRow& row, const QString& field) const
{
    return row.value(data_.fields.indexOf(field));
}

QString ReportTable::filled_in(const QString& wording, Rows rows) const
{
    static const QRegularExpression placeholder(R"(\{(\w+)\})");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(wording)) {
        const QString name = match.captured(1);
        text += wording.mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        if (data_.values.contains(name))
            text += data_.values[name];
        else if (name == "Count")
            text += QString::number(rows.size());
        else if (!rows.empty())
            text += cell(rows[0], name).toString();
    }
    return text + wording.mid(copied);
}

QVariant ReportTable::figure(Rows rows, const QString& field, bool averaged) const
{
    const qsizetype place = data_.fields.indexOf(field);
    long double sum = 0;
    size_t count = 0;
    for (const ReportRow& row : rows) {
        if (const std::optional<double> number = number_in(row.value(place))) {
            sum += *number;
            ++count;
        }
    }
    if (averaged && count == 0)
        return {};
    return static_cast<double>(averaged ? sum / count : sum);
}

ReportSummary ReportTable::summary(size_t index, Rows rows) const
{
    if (index >= summaries_.size())
        return data_.summaries[index - summaries_.size()];
    const SummaryLayout& layout = summaries_[index];
    ReportSummary summary{filled_in(layout.label, rows)};
    for (const QString& field : layout.summed + layout.averaged)
        summary.cells[field] = figure(rows, field, layout.averaged.contains(field));
    return summary;
}

} // namespace fenro
