#pragma once

#include "common/program_folder.h"
#include "platform/database.h"

#include <QDate>

namespace fenro::sample {

struct Fleet {
    int cars = 6;
    int days = 10;
    QDate last_day{2024, 3, 10};
};

/// Every fifth car (0105, 0110, ...) records on a card; the others on packs.
bool is_card_car(int car);

/// Fills a new trip database: cars on the routes "7", "101" and "360" in turn, their drivers, a day for every car and
/// date with its refuelling, the hours before the stops of the last three dates, and the smaller registers.
void fill_fleet(Database& database, const Fleet& fleet = {});

/// Makes `folder` a program folder that holds the fleet. It refuses one that already has a database.
void create_fleet_folder(const ProgramFolder& folder, const Fleet& fleet);

} // namespace fenro::sample
