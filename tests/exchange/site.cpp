#include "exchange/site.h"

#include "cardio/frm_pack_export.h"
#include "support/controls.h"
#include "tripdb/schema.h"

#include <QDir>

namespace fenro {

QStringList Site::files_in(const QString& folder) const
{
    return QDir(path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QString Site::export_days(int first, int last, const QString& car)
{
    auto& window = open<frmPack_export>();
    const QDate from(2024, 3, first), to(2024, 3, last);
    control<DateBox>(window, "TDBDate1_0").set_date(from);
    control<DateBox>(window, "TDBDate1_1").set_date(to);
    choose(window, "Combo3", car);
    click(window, "Cmd_Save");
    EXPECT_THAT(messages(), testing::ElementsAre("DB생성 완료"));
    return path("exp/" + from.toString("yyMMdd") + to.toString("yyMMdd") + ".zip");
}

QStringList Site::period_rows()
{
    QStringList rows;
    for (const QString table : period_tables)
        rows << database.column("SELECT quote(" + columns_of(table).join(") || quote(") + ") FROM " + table +
                                " ORDER BY D_F1");
    return rows;
}

} // namespace fenro
