#include "statistics/statistics_tables.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

#include <algorithm>
#include <map>
#include <set>

namespace fenro {
namespace {

/// The cells of a line, by the names that the layouts know them by.
using Line = QVariantMap;

constexpr std::pair<RecordField, const char*> figure_names[] = {
    {RF_DRIVING_MINUTES, "driving"},
    {RF_STOPPED_MINUTES, "stopped"},
    {RF_TOTAL_MINUTES, "minutes"},
    {RF_KM, "km"},
    {RF_KM_PER_LITRE, "km_per_litre"},
    {RF_OVER_SPEED_MINUTES, "over_speed"},
    {RF_ACCELERATIONS, "accelerations"},
    {RF_BRAKINGS, "brakings"},
    {RF_LONG_OVER_SPEEDS, "long_over_speeds"},
    {RF_OVER_REVVING, "over_revving"},
    {RF_MARK, "mark"},
};

/// The length of the date that a total report's stamps begin with.
constexpr int date_length = 6;

/// Sums up some rows. A figure is summed and averaged over the rows that have it; without any, its cells stay empty.
class Tally {
public:
    void add(const RecordFigures& row)
    {
        ++count_;
        for (const auto& [field, name] : figure_names) {
            if (const std::optional<double> figure = row.of(field)) {
                sums_[field] += *figure;
                ++counts_[field];
            }
        }
    }

    int count() const { return count_; }
    /// Free of the noise that adding binary fractions leaves.
    double sum(RecordField field) const { return round_half_away(sums_[field], 6); }

    Line sums() const
    {
        Line line;
        for (const auto& [field, name] : figure_names)
            line[name] = counts_[field] > 0 ? QVariant(sum(field)) : QVariant();
        return line;
    }

    /// Per row, not per date. Times are whole minutes.
    Line averages() const
    {
        Line line;
        for (const auto& [field, name] : figure_names) {
            if (counts_[field] == 0) {
                line[name] = QVariant();
                continue;
            }
            const double average = sum(field) / counts_[field];
            line[name] = field <= RF_TOTAL_MINUTES ? QVariant(round_half_even(average)) : QVariant(average);
        }
        return line;
    }

private:
    int count_ = 0;
    std::array<double, RF_MARK + 1> sums_{};
    std::array<int, RF_MARK + 1> counts_{};
};

/// The rows of one driver or one car in a total report.
struct Block {
    QString code;
    Tally tally;
    std::set<int> dates;
    int period_days = 0;
    QString last_end;

    void add(const RowFigures& row)
    {
        tally.add(row.figures);
        dates.insert(row.date);
        period_days = row.figures.period_days;
        last_end = std::max(last_end, row.dated_end);
    }

    /// The line of sums and the line of averages. A figure named in `averaged_only` shows its average in the first.
    std::array<Line, 2> lines(const QString& averaged_only) const
    {
        Line sums = tally.sums(), averages = tally.averages();
        sums[averaged_only] = averages.take(averaged_only);
        sums.insert({{"code", code},
                     {"days", tally.count()},
                     {"last_end", Date_To_Dash(last_end.left(date_length)) + ' ' + last_end.mid(date_length)},
                     {"division", Text::TotalsRow.str()}});
        averages["division"] = Text::Average.str();
        return {sums, averages};
    }
};

/// In the order of their codes.
std::vector<Block> blocks_by(QString RowFigures::*code, const TotalRows& rows)
{
    std::map<QString, Block> by_code;
    rows([&](const RowFigures& row) { by_code.try_emplace(row.*code, Block{row.*code}).first->second.add(row); });
    std::vector<Block> blocks;
    for (auto& [key, block] : by_code)
        blocks.push_back(std::move(block));
    return blocks;
}

StatisticsTable table_of(const QString& layout, const std::vector<Line>& lines)
{
    StatisticsTable table{load_report_layout(layout)};
    for (const ReportColumn& column : table.layout.columns)
        table.data.fields << column.field;
    for (const Line& line : lines) {
        ReportRow& cells = table.data.rows.emplace_back();
        for (const QString& field : table.data.fields)
            cells << line.value(field);
    }
    return table;
}

/// A figure's cell is its number where the sums count it, and the row's text where they do not ("1,234").
StatisticsTable daily_table(const QString& layout, const std::vector<RecordRow>& rows, const QString& sum_label)
{
    std::vector<Line> lines;
    Tally tally;
    for (const auto& [row, figures] : rows) {
        tally.add(figures);
        Line line = {{"number", tally.count()},
                     {"car", row.car},
                     {"driver", row.driver},
                     {"date", row.day.section(' ', 0, 0)},
                     {"start", row.day.section(' ', 1)},
                     {"end", row.text(RF_END).section(' ', 1)}};
        for (const auto& [field, name] : figure_names) {
            const std::optional<double> figure = figures.of(field);
            line[name] = figure ? QVariant(*figure) : QVariant(row.text(field));
        }
        lines.push_back(line);
    }
    StatisticsTable table = table_of(layout, lines);
    table.data.summaries = {{sum_label, tally.sums()}, {"일 평균", tally.averages()}};
    return table;
}

} // namespace

RowFigures::RowFigures(const RecordRow& row)
    : car(row.texts.car), driver(row.texts.driver), date(row.texts.day.left(date_length).toInt()), figures(row.figures)
{
    if (const QString end = row.texts.text(RF_END); is_digits(end.left(date_length)))
        dated_end = end;
}

StatisticsTable driver_day_table(const std::vector<RecordRow>& rows)
{
    return daily_table("driver_day", rows, "합 계");
}

StatisticsTable car_day_table(const std::vector<RecordRow>& rows)
{
    return daily_table("car_day", rows, "합계");
}

StatisticsTable driver_total_table(Database& database, const TotalRows& rows, std::optional<RecordField> worst_by)
{
    std::vector<Block> blocks = blocks_by(&RowFigures::driver, rows);
    if (worst_by)
        std::ranges::stable_sort(blocks, std::greater(),
                                 [&](const Block& block) { return block.tally.sum(*worst_by); });

    std::vector<Line> lines;
    for (const Block& block : blocks) {
        auto [sums, averages] = block.lines("mark");
        sums["name"] = find_driver(database, block.code).value_or(Driver()).name;
        lines.insert(lines.end(), {sums, averages});
    }
    return table_of("driver_total", lines);
}

StatisticsTable car_total_table(const TotalRows& rows)
{
    std::vector<Line> lines;
    for (int number = 0; const Block& block : blocks_by(&RowFigures::car, rows)) {
        auto [sums, averages] = block.lines("km_per_litre");
        sums["number"] = ++number;
        sums["idle_days"] = block.period_days - static_cast<int>(block.dates.size());
        lines.insert(lines.end(), {sums, averages});
    }
    return table_of("car_total", lines);
}

} // namespace fenro
