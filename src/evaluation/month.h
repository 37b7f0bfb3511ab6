#pragma once

#include "common/digit_texts.h"
#include "platform/database.h"

#include <QDate>

namespace fenro {

/// A calendar month, named as the month lists show it.
struct Month {
    /// YYYY/MM.
    QString text;

    // As YYMMDD.
    QString first_day() const { return month_start(yymm()); }
    QString last_day() const { return month_end(yymm()); }

    QString yymm() const { return text.mid(2, 2) + text.right(2); }
    /// As a sheet heads it, from the same characters: "20", the year's two digits, "/" and the month's.
    QString heading() const { return "20" + text.mid(2, 2) + '/' + text.right(2); }
};

/// The months that hold recorded days, newest first, without those of garbled dates and of years still to come.
QStringList recorded_months(Database& database, QDate today = QDate::currentDate());

} // namespace fenro
