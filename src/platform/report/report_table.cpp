/*
 * Turns a layout and raw rows into lines of text, each worked out when it is asked for. The
 * constructor first checks the fields of the columns and then puts the layout's sums before the
 * caller's summaries, so that line() can treat both kinds alike. Cells and sums share number_in,
 * so they agree on what a number is.
 */
#include "platform/report/report_table.h"

#include "platform/failure.h"
#include "platform/rounding.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace fenro {
namespace {

/// A text is a number only when it is a decimal text.
std::optional<double> number_in(const QVariant& cell)
{
    // QVariant's own conversion would also take a text such as "1e3", which to_number refuses.
    if (cell.typeId() == QMetaType::QString)
        return to_number(cell.toString());
    bool is_number = false;
    const double number = cell.toDouble(&is_number);
    return is_number && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

QString hours_and_minutes(double minutes)
{
    // Rounding comes before the split, so 59.6 gives "1:00" and not "0:60". The sign is written
    // apart, as -5 would lose it in the hours: "-0:05".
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
    for (const ReportColumn& column : layout_.columns)
        place_of(column.field); // fails now, and not when a page is drawn
    // The count keeps the layout's order at the front: A and B before the caller's X give A, B, X.
    for (int count = 0; const SummaryLayout& summary : layout_.summaries)
        data_.summaries.insert(data_.summaries.begin() + count++, summed_up(summary));
}

ReportLine ReportTable::line(int index) const
{
    ReportLine line;
    if (index < std::ssize(data_.rows)) {
        for (const ReportColumn& column : layout_.columns)
            line.cells << formatted(data_.rows.at(index).value(place_of(column.field)), column.format);
        return line;
    }
    // Summaries follow the rows in the numbering: with 10 rows, index 10 is the first summary.
    const ReportSummary& summary = data_.summaries.at(index - data_.rows.size());
    line = {.is_summary = true, .label = summary.label};
    // A column without a figure in this summary gets an empty cell.
    for (const ReportColumn& column : layout_.columns)
        line.cells << formatted(summary.cells.value(column.field), column.format);
    return line;
}

QString ReportTable::filled_in(const QString& wording) const
{
    static const QRegularExpression placeholder(R"(\{(\w+)\})");
    QString text;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(wording)) {
        // A name without a value leaves nothing in its place. Inserted values are not searched for
        // further placeholders.
        text += wording.mid(copied, match.capturedStart() - copied) + data_.values.value(match.captured(1));
        copied = match.capturedEnd();
    }
    return text + wording.mid(copied);
}

qsizetype ReportTable::place_of(const QString& field) const
{
    const qsizetype place = data_.fields.indexOf(field);
    if (place < 0)
        throw Failure(layout_.title + ": no field " + field);
    return place;
}

ReportSummary ReportTable::summed_up(const SummaryLayout& summary) const
{
    ReportSummary sums{filled_in(summary.label)};
    for (const QString& field : summary.summed) {
        const qsizetype place = place_of(field);
        long double sum = 0;
        // A cell that holds no number counts as 0.
        for (const ReportRow& row : data_.rows)
            sum += number_in(row.value(place)).value_or(0);
        sums.cells[field] = static_cast<double>(sum);
    }
    return sums;
}

} // namespace fenro
