#include "evaluation/month.h"

#include "common/digit_texts.h"

namespace fenro {

QStringList recorded_months(Database& database, QDate today)
{
    QStringList months;
    for (const QString& yymm : database.column("SELECT DISTINCT substr(D_F4,1,4) FROM D_D1 ORDER BY 1 DESC"))
        if (const QDate first = Text_To_Date(month_start(yymm)); first.isValid() && first.year() <= today.year())
            months << first.toString("yyyy/MM");
    return months;
}

} // namespace fenro
