#pragma once

#include "support/controls.h"
#include "support/program_test.h"
#include "support/xlsx.h"
#include "tripdb/records.h"

namespace fenro {

using Rows = std::vector<QStringList>;

/// A program with the cars 0001 and 0003 on route 7, and 0002 on route 9.
struct FuelTest : ProgramTest {
    FuelTest()
    {
        database.execute("INSERT INTO S_D1 (D_F1, D_F10, D_F22) VALUES ('0001', 3, 7), ('0002', NULL, 9), "
                         "('0003', 4, 7)");
    }

    /// A day that ends on its own date, unless `more` says otherwise.
    void add_day(const QString& key, int tenths_km, SqlFields more = {})
    {
        const DayKey day = DayKey::from_text(key);
        database.insert("D_D1", {{"D_F1", key},
                                 {"D_F2", day.car},
                                 {"D_F3", day.driver},
                                 {"D_F4", day.date},
                                 {"D_F6", day.date},
                                 {"D_F8", tenths_km}});
        more.insert(more.begin(), {"D_F1", key});
        if (more.size() > 1)
            database.update("D_D1", more);
    }

    /// Key, litres and km per litre of the days that have litres.
    Rows stored_fuel()
    {
        return database.rows("SELECT D_F1, D_F30, D_F31 FROM D_D1 WHERE D_F30 NOT NULL ORDER BY D_F1");
    }

    QStringList reference_mileages() { return database.column("SELECT D_F10 FROM S_D1 ORDER BY D_F1"); }

    static TextGrid& grid_of(const QWidget& window) { return control<TextGrid>(window, "VSFlexGrid1"); }

    static Rows listed(const QWidget& window)
    {
        Rows rows;
        for (int row = 0; row < grid_of(window).row_count(); ++row)
            rows.push_back(grid_of(window).row_texts(row));
        return rows;
    }

    XlsxSheet exported() { return XlsxSheet(dialogs.opened_documents.value(dialogs.opened_documents.size() - 1)); }

    /// The messages since the last call, as one text.
    std::string told() { return messages().join('|').toStdString(); }
};

} // namespace fenro
