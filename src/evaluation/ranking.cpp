#include "evaluation/ranking.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

#include <array>

namespace fenro {
namespace {

/// One for each RankingBasis.
constexpr struct Figure {
    TextId name;
    const char* day_column;
    const char* mean_column;
    const char* worst_first;
} figures[] = {
    {Text::OverspeedCount, "D_F15", "D_F3", "DESC"},  {Text::QuickAccelerationCount, "D_F10", "D_F4", "DESC"},
    {Text::QuickBrakeCount, "D_F11", "D_F5", "DESC"}, {Text::LongOverspeedCount, "D_F12", "D_F6", "DESC"},
    {Text::AverageMarks, "D_F16", "D_F8", "ASC"},
};

/// Of the marks, which are no count.
constexpr std::string_view marks_column = "D_F8";

/// Over-rotation is not evaluated: its column, the one before the marks, always reads 0.
constexpr int over_rotation_column = 6;

/// Two leading cells, then the cell that `cell_of` gives for each figure.
QStringList line(const QString& first, const QString& second, auto cell_of, const QString& over_rotation = "0")
{
    QStringList cells = {first, second};
    for (const Figure& figure : figures)
        cells << cell_of(figure);
    cells.insert(over_rotation_column, over_rotation);
    return cells;
}

/// Where the code of a car or driver stands.
struct CodeColumns {
    const char* in_days;
    const char* in_means;
};

CodeColumns code_columns(Ranked ranked)
{
    return ranked == Ranked::Cars ? CodeColumns{"D_F2", "D_F1"} : CodeColumns{"D_F3", "D_F2"};
}

/// What one day gives to a mean: nothing when the field is NULL or blank, or for a mark that is no number.
std::optional<double> figure_of(const QString& text, const Figure& figure)
{
    if (figure.mean_column == marks_column)
        return day_mark(text);
    return text.trimmed().isEmpty() ? std::nullopt : std::optional<double>(whole_count_of(text));
}

/// The sums of a car's or driver's figures and the number of days that had each.
struct Means {
    QString code;
    std::array<double, std::size(figures)> sums{};
    std::array<int, std::size(figures)> days{};
};

/// By code. The counts and the marks are averaged as every window reads them, which SQL's own reading of a damaged text
/// would not do.
std::vector<Means> month_means(Database& database, const RankingQuery& query)
{
    QStringList columns;
    for (const Figure& figure : figures)
        columns << figure.day_column;
    const char* code = code_columns(query.ranked).in_days;
    const QString sql = R"(
        SELECT %1, %2 FROM D_D1
        WHERE substr(D_F1,-6) BETWEEN ? AND ? AND %3
        ORDER BY %1)";
    const QString route = query.ranked == Ranked::Drivers ? all_routes : query.route;
    std::vector<Means> means;
    for (Recordset day = database.query(sql.arg(code, columns.join(", "), car_on_route("D_F2")),
                                        {query.month.first_day(), query.month.last_day(), route});
         day.next();) {
        if (means.empty() || means.back().code != day.text(code))
            means.push_back({day.text(code)});
        for (std::size_t index = 0; index < std::size(figures); ++index) {
            if (const std::optional<double> value = figure_of(day.text(figures[index].day_column), figures[index])) {
                means.back().sums[index] += *value;
                ++means.back().days[index];
            }
        }
    }
    return means;
}

/// Each car's or driver's means as the work table holds them, rounded; nothing for a figure without a day.
using RoundedMeans = std::array<std::optional<int>, std::size(figures)>;

std::vector<RoundedMeans> fill_work_table(Database& database, const RankingQuery& query)
{
    std::vector<RoundedMeans> rounded;
    Transaction transaction(database);
    database.execute("DELETE FROM D_H");
    for (const Means& mean : month_means(database, query)) {
        SqlFields fields = {{code_columns(query.ranked).in_means, mean.code}, {"D_F7", 0}};
        RoundedMeans& figure_means = rounded.emplace_back();
        for (std::size_t index = 0; index < std::size(figures); ++index) {
            if (mean.days[index] > 0) {
                figure_means[index] = round_half_even(mean.sums[index] / mean.days[index]);
                fields.push_back({figures[index].mean_column, *figure_means[index]});
            }
        }
        database.insert("D_H", fields);
    }
    transaction.commit();
    return rounded;
}

/// The average of every car's or driver's rounded mean, of those that have one.
QStringList average_row(const std::vector<RoundedMeans>& means)
{
    if (means.empty())
        return {};
    return line(Text::Average, {}, [&](const Figure& figure) {
        const auto index = static_cast<std::size_t>(&figure - std::begin(figures));
        double sum = 0;
        int counted = 0;
        for (const RoundedMeans& mean : means) {
            if (mean[index]) {
                sum += *mean[index];
                ++counted;
            }
        }
        return counted > 0 ? format_number(sum / counted, "#0.0") : QString();
    });
}

} // namespace

QStringList basis_names()
{
    QStringList names;
    for (const Figure& figure : figures)
        names << figure.name;
    return names;
}

QStringList Ranking::headings() const
{
    return line(
        Text::Sequence, query.ranked == Ranked::Cars ? Text::CarCode : Text::DriverCode,
        [](const Figure& figure) { return figure.name; }, Text::OverRotation);
}

Workbook Ranking::workbook() const
{
    Workbook book({.name = "carcondition",
                   .title = query.ranked == Ranked::Cars ? Text::CarOperationStatus : Text::DriverOperationStatus,
                   .labels = {{"A3", Text::YearMonth.str() + ':'},
                              {"C3", Text::BadDriving.str() + ':'},
                              {"F3", Text::RouteNumber.str() + ':'}},
                   .columns = sheet_columns(headings(), {CellKind::Number, CellKind::Text, CellKind::Number}),
                   .active_cell = "A5"});
    book.set("B3", query.month.heading());
    book.set("D3", query.basis_text + Text::Basis.str());
    book.set("G3", query.route);
    book.append_list(rows);
    if (!average_row.isEmpty())
        book.append_texts(average_row, RowStyle::Total);
    return book;
}

Ranking rank_month(Database& database, const RankingQuery& query)
{
    const std::vector<RoundedMeans> rounded = fill_work_table(database, query);

    // The work table holds the rounded means as numbers, in the order of the codes.
    const Figure& basis = figures[static_cast<int>(query.basis)];
    const QString sql =
        QString("SELECT * FROM D_H ORDER BY %1 %2 NULLS LAST, rowid LIMIT ?").arg(basis.mean_column, basis.worst_first);
    Ranking ranking{query, {}, average_row(rounded)};
    for (Recordset means = database.query(sql, {query.shown_ranks.value_or(-1)}); means.next();)
        ranking.rows << line(QString::number(ranking.rows.size() + 1), means.text(code_columns(query.ranked).in_means),
                             [&](const Figure& figure) { return means.text(figure.mean_column); });
    return ranking;
}

QList<QStringList> ranked_days(Database& database, Ranked ranked, const QString& code, const Month& month)
{
    const Ranked other = ranked == Ranked::Cars ? Ranked::Drivers : Ranked::Cars;
    const QString sql =
        QString("SELECT * FROM D_D1 WHERE %1 = ? AND substr(D_F1,-6) BETWEEN ? AND ? ORDER BY D_F4, D_F1")
            .arg(code_columns(ranked).in_days);
    QList<QStringList> days;
    for (Recordset day = database.query(sql, {code, month.first_day(), month.last_day()}); day.next();)
        days << line(Date_To_Dash(day.text("D_F4")).mid(2), day.text(code_columns(other).in_days),
                     [&](const Figure& figure) {
                         const std::optional<double> value = figure_of(day.text(figure.day_column), figure);
                         return value ? number_text(*value) : QString();
                     });
    return days;
}

} // namespace fenro
