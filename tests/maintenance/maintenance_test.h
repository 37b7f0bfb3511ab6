/*
 * Gives the maintenance tests short ways to register a car and to log an exchange.
 */
#pragma once

#include "support/controls.h"
#include "support/program_test.h"
#include "tripdb/maintenance_log.h"

namespace fenro {

struct MaintenanceTest : ProgramTest {
    // Both numbers index maintenance_items and also end the stored key.
    static constexpr int engine_oil = 7;
    static constexpr int tire = 10;

    // The total is in tenths, so "12345" means 1234.5 km.
    void add_car(const QString& code, SqlValue total_tenths)
    {
        database.save("S_D1", {{"D_F1", code}, {"D_F24", total_tenths}});
    }

    void add_entry(const QString& car, int item, const QString& next_due_km, const QString& date = "240301")
    {
        save_maintenance(database, {car, item, maintenance_items[item].name, date, "50.5", next_due_km, "Exchange"});
    }
};

} // namespace fenro
