#pragma once

#include "platform/database.h"

#include <QDate>

namespace fenro {

/// A calendar month, named as the month lists show it.
struct Month {
    /// YYYY/MM.
    QString text;

    // The bounds of its days as YYMMDD. They are compared as texts, so every month may end on the 31st.
    QString first_day() const { return yymm() + "01"; }
    QString last_day() const { return yymm() + "31"; }

    QString yymm() const { return text.mid(2, 2) + text.right(2); }
};

/// The months that hold recorded days, newest first, without those of garbled dates and of years still to come.
QStringList recorded_months(Database& database, QDate today = QDate::currentDate());

} // namespace fenro
