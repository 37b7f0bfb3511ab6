#pragma once

#include "evaluation/month.h"
#include "platform/workbook.h"

#include <optional>

namespace fenro {

enum class Ranked { Cars, Drivers };

/// What a ranking is sorted by, in the order of `basis_names`.
enum class RankingBasis { OverSpeedMinutes, SuddenAccelerations, SuddenBrakings, LongOverSpeeds, Marks };

QStringList basis_names();

struct RankingQuery {
    Month month;
    /// Restricts the cars, but not the drivers.
    QString route;
    Ranked ranked = Ranked::Cars;
    RankingBasis basis = RankingBasis::OverSpeedMinutes;
    /// The sort list's text as it was chosen or typed, which heads the sheet. A query is made only when it names
    /// `basis`.
    QString basis_text;
    /// Without a value, all are shown.
    std::optional<int> shown_ranks;
};

/// The cars or drivers of a month by their means per recorded day, worst first.
struct Ranking {
    /// The columns that `headings` and `rows` have.
    static constexpr int column_count = 8;
    static constexpr int code_column = 1;

    RankingQuery query;
    /// Rank, code and means. A mean that no day has a figure for is blank, and ranks last.
    QList<QStringList> rows;
    /// Over all that were ranked, shown or not; empty when there are none.
    QStringList average_row;

    QStringList headings() const;
    Workbook workbook() const;
};

/// Fills the work table D_H anew and reads the ranking from it.
Ranking rank_month(Database& database, const RankingQuery& query);

/// The days behind a rank in the order of their dates: date, the code of the driver or car, counts and mark.
QList<QStringList> ranked_days(Database& database, Ranked ranked, const QString& code, const Month& month);

} // namespace fenro
