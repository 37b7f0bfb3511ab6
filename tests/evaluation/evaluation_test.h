/*
 * Seeds the trip database for the evaluation tests and reads back what the code under test made of
 * it. A test writes cars, day summaries, speeds and distances as plain rows through
 * EvaluationTest, runs a window or an analysis on them, and then compares the strings that
 * score_of() and lines_of() return.
 */
#pragma once

#include "support/controls.h"
#include "support/program_test.h"
#include "tripdb/records.h"

#include <optional>

namespace fenro {

/// The summary of a day; what is left out is NULL.
struct StoredDay {
    // The tests fill these by position, so reordering them would silently change the data: {"3",
    // "0004", "01", "00", "948", "4000"} is 3 minutes, 4 accelerations, 1 braking, no long
    // over-speed, mark 948 and 400.0 km.
    std::optional<QString> minutes, accelerations, brakings, long_over_speeds, mark, tenths_km;
};

struct EvaluationTest : ProgramTest {
    void add_car(const QString& code, const QString& route, const QString& limit = {})
    {
        database.insert("S_D1", {{"D_F1", code}, {"D_F22", route}, {"D_F23", limit}});
    }

    void add_day(const QString& key_text, const StoredDay& day = {})
    {
        // Car, driver and date are cut from the key, so the columns cannot contradict it:
        // 00010011240301 is car 0001, driver 0011 and 1 March 2024.
        const DayKey key = DayKey::from_text(key_text);
        database.insert("D_D1", {{"D_F1", key_text},
                                 {"D_F2", key.car},
                                 {"D_F3", key.driver},
                                 {"D_F4", key.date},
                                 {"D_F8", day.tenths_km},
                                 {"D_F10", day.accelerations},
                                 {"D_F11", day.brakings},
                                 {"D_F12", day.long_over_speeds},
                                 {"D_F15", day.minutes},
                                 {"D_F16", day.mark}});
    }

    void add_speeds(const QString& key, const QString& hex) { database.insert("D_D3", {{"D_F1", key}, {"D_F5", hex}}); }
    void add_distances(const QString& key, const QString& digits)
    {
        database.insert("D_D7", {{"D_F1", key}, {"D_F2", digits}});
    }

    /// "over-speed minutes/mark"
    QString score_of(const QString& key)
    {
        return database.rows("SELECT D_F15, D_F16 FROM D_D1 WHERE D_F1 = ?", {key}).at(0).join('/');
    }
};

/// Each row with "|" between its cells.
inline QStringList lines_of(const QWidget& window, const QString& grid_name = "VSFlexGrid1")
{
    const auto& grid = control<TextGrid>(window, grid_name);
    QStringList lines;
    for (int row = 0; row < grid.row_count(); ++row)
        lines << grid.row_texts(row).join('|');
    return lines;
}

} // namespace fenro
