#include "statistics/statistics_tables.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

#include <QRegularExpression>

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

/// The fuel mileage as a day row writes it: grouped thousands and two decimals ("1,234.50").
bool is_masked_fuel_rate(const QString& text)
{
    static const QRegularExpression masked("^-?\\d{1,3}(,\\d{3})+\\.\\d\\d$");
    return masked.match(text).hasMatch();
}

/// A figure of a row, whose thousands may be grouped ("1,234.50"). Nothing for a cell that holds none, such as the
/// mileage of a car that has no fuel mileage or one whose text the row keeps as it stands ("1e3"). A fuel mileage is
/// read as the car's rate is everywhere, so that a total row's "1,234", which the register holds as no rate, is none.
std::optional<double> figure_of(const PrintRow& row, RecordField field)
{
    const QString text = row.text(field);
    if (field == RF_KM_PER_LITRE && !is_masked_fuel_rate(text))
        return fuel_rate(text);
    return grouped_number(text);
}

/// Sums up some rows. A figure is summed and averaged over the rows that have it; without any, its cells stay empty.
class Tally {
public:
    void add(const RowFigures& row)
    {
        ++count_;
        for (const auto& [field, name] : figure_names) {
            if (const std::optional<double> figure = row.figure(field)) {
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
        tally.add(row);
        dates.insert(row.date);
        period_days = row.period_days;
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

StatisticsTable daily_table(const QString& layout, const PrintRows& rows, const QString& sum_label)
{
    std::vector<Line> lines;
    Tally tally;
    for (const PrintRow& row : rows) {
        tally.add(RowFigures(row));
        Line line = {{"number", tally.count()},
                     {"car", row.car},
                     {"driver", row.driver},
                     {"date", row.day.section(' ', 0, 0)},
                     {"start", row.day.section(' ', 1)},
                     {"end", row.text(RF_END).section(' ', 1)}};
        for (const auto& [field, name] : figure_names) {
            const std::optional<double> figure = figure_of(row, field);
            line[name] = figure ? QVariant(*figure) : QVariant(row.text(field));
        }
        lines.push_back(line);
    }
    StatisticsTable table = table_of(layout, lines);
    table.data.summaries = {{sum_label, tally.sums()}, {"일 평균", tally.averages()}};
    return table;
}

} // namespace

RowFigures::RowFigures(const PrintRow& row)
    : car(row.car), driver(row.driver), date(row.day.left(date_length).toInt()),
      period_days(integer_of(row.text(RF_PERIOD_DAYS)))
{
    if (const QString end = row.text(RF_END); is_digits(end.left(date_length)))
        dated_end = end;
    for (const auto& [field, name] : figure_names)
        figures_[field - RF_DRIVING_MINUTES] = figure_of(row, field);
}

StatisticsTable driver_day_table(const PrintRows& rows)
{
    return daily_table("driver_day", rows, "합 계");
}

StatisticsTable car_day_table(const PrintRows& rows)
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
