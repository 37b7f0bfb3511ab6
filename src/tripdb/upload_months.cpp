/*
 * Holds a month's upload state in D_F2 of its S_D16 row: 1 is waiting, 0 is done, and the list
 * takes the 1s.
 */
#include "tripdb/upload_months.h"

namespace fenro {

void mark_month_for_upload(Database& database, const QString& month)
{
    database.save("S_D16", {{"D_F1", month}, {"D_F2", 1}});
}

void mark_month_uploaded(Database& database, const QString& month)
{
    database.update("S_D16", {{"D_F1", month}, {"D_F2", 0}});
}

QStringList months_to_upload(Database& database)
{
    return database.column("SELECT D_F1 FROM S_D16 WHERE D_F2 = 1 ORDER BY D_F1");
}

} // namespace fenro
