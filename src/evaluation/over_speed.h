#pragma once

#include "evaluation/month.h"
#include "platform/workbook.h"

#include <array>
#include <optional>

namespace fenro {

/// The time and distance driven above a standard speed.
struct OverSpeed {
    /// The bands of one km/h each that follow the standard speed.
    static constexpr int exact_bands = 10;

    /// The exact bands, then the band of all that is faster.
    std::array<qint64, exact_bands + 1> minutes{};
    qint64 metres = 0;

    OverSpeed& operator+=(const OverSpeed& other);

    /// The time in each band and in all of them as h:mm, then the distance.
    QStringList texts() const;
};

/// Over all drivers of the car; nothing when it has no per-minute speeds in the month.
std::optional<OverSpeed> OverSpeed_Car(Database& database, const QString& car, const Month& month, int standard_speed);

/// The over-speed of a month, car by car.
struct OverSpeedAnalysis {
    Month month;
    int standard_speed = 0;
    /// Sequence number, car code and the car's `texts`.
    QList<QStringList> rows;
    OverSpeed total;

    /// `and_above` follows the speed that the last band begins above.
    QStringList headings(const QString& and_above) const;
    QStringList total_headings() const;
    Workbook workbook() const;
};

OverSpeedAnalysis analyse_over_speed(Database& database, const QStringList& cars, const Month& month,
                                     int standard_speed);

} // namespace fenro
