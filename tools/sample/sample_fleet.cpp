/*
 * Fills a trip database with a made-up fleet: settings, registers, recorded days, fuel and
 * maintenance. create_fleet_folder() prepares the folder and opens the database, and FleetWriter
 * then does the rest inside one transaction. Cars are plain numbers from 0, from which names,
 * codes, routes and the recording medium are worked out. Cars have to be registered before their
 * maintenance is written, since that reads the car's total distance back.
 */
#include "sample/sample_fleet.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "platform/failure.h"
#include "sample/sample_day.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "tripdb/maintenance_log.h"
#include "tripdb/schema.h"

#include <QFile>

namespace fenro::sample {
namespace {

// Given to the cars in turn: 0, 3, 6 and so on drive route 7.
const struct {
    const char* number;
    std::optional<int> limit;
} routes[] = {{"7", 80}, {"101", 90}, {"360", std::nullopt}};

const struct {
    const char* code;
    const char* korean;
    const char* english;
    const char* chinese;
} non_operation_reasons[] = {
    {"01", "정비", "Repair", "维修"}, {"02", "식사", "Meal", "用餐"}, {"03", "대기", "Standby", "待命"}};

QString driver_name(int car)
{
    const QStringList family = {"김", "이", "박", "최", "정", "강", "조", "윤", "장", "임", "한"};
    const QStringList given = {"민수", "영호", "지훈", "성진", "은정", "동현", "상우", "미경", "재원", "태식",
                               "현우", "종민", "수진", "광수", "정희", "병철", "승호", "경자", "우진"};
    // The lists have 11 and 19 entries, which share no divisor, so a full name returns only after
    // 209 cars.
    return family[car % family.size()] + given[car % given.size()];
}

class FleetWriter {
public:
    FleetWriter(Database& database, const Fleet& fleet) : database_(database), fleet_(fleet)
    {
        // The criteria and intervals must be loaded before write(), which hands them on with the
        // recorded days.
        config_.load_settings(database);
        config_.load_criteria(database);
        intervals_.load(database);
    }

    void write()
    {
        Transaction transaction(database_);
        write_settings();
        write_small_registers();
        for (int car = 0; car < fleet_.cars; ++car)
            write_car_and_driver(car);
        // Day after day, as a real database grows.
        for (QDate date = fleet_.last_day.addDays(1 - fleet_.days); date <= fleet_.last_day; date = date.addDays(1))
            for (int car = 0; car < fleet_.cars; ++car)
                write_day(car, date);
        for (int car = 0; car < fleet_.cars; ++car)
            write_maintenance(car);
        transaction.commit();
    }

private:
    void write_settings()
    {
        config_.U_Name = "한빛운수";
        config_.C_RPM = config_.C_Oil = true;
        config_.DB_Edit(database_);
    }

    void write_small_registers()
    {
        for (const auto& reason : non_operation_reasons) {
            database_.insert("S_D9", {{"D_F1", reason.code}, {"D_F2", reason.korean}});
            database_.insert("S_D9E", {{"D_F1", reason.code}, {"D_F2", reason.english}});
            database_.insert("S_D9C", {{"D_F1", reason.code}, {"D_F2", reason.chinese}});
        }
        for (int serial = 1; serial <= 4; ++serial)
            database_.insert("S_DR", {{"D_F1", serial}, {"D_F2", driver_name(serial + 12)}});
    }

    void write_car_and_driver(int car)
    {
        const auto& route = routes[car % std::size(routes)];
        register_pack_car(database_, car_code(car), intervals_);
        database_.update("S_D1", {{"D_F1", car_code(car)},
                                  {"D_F2", "B-" + zero_filled(car + 1, 3)},
                                  {"D_F3", "서울74사" + QString::number(3101 + car)},
                                  {"D_F4", ymd8(QDate(2019, 3, 4).addDays(car * 37 % 1400))},
                                  {"D_F6", is_card_car(car) ? card_medium : ""},
                                  {"D_F10", number_text(2.8 + car % 5 / 10.0)},
                                  {"D_F22", route.number},
                                  {"D_F23", route.limit},
                                  {"D_F24", 1'650'000 + car % 23 * 81'370}});
        database_.insert("S_D2", {{"D_F1", driver_code(car)},
                                  {"D_F2", driver_name(car)},
                                  {"D_F3", "E" + QString::number(19001 + car)},
                                  {"D_F6", "010-0000-" + driver_code(car)}});
    }

    void write_day(int car, QDate date)
    {
        const DayRecord day = is_card_car(car) ? card_day(car, date) : pack_day(car, date);
        save_pack_day(database_, day, intervals_, config_.criteria());
        if (is_card_car(car)) // a card gives no seconds
            database_.update("D_D1", {{"D_F1", day.key().text()}, {"D_F26", std::nullopt}, {"D_F27", std::nullopt}});

        // The distance is in tenths of a kilometre; pack days pad it with zeros, card days do not.
        const double km = integer_of(day.Distance) / 10.0;
        // Assumes 2.6 to 3.3 km per litre, depending on the car and the day of the month: 260 km
        // for car 0 on the 8th make 100 litres.
        const int litres = round_half_even(km / (2.6 + (car + date.day()) % 8 / 10.0));
        database_.update(
            "D_D1", {{"D_F1", day.key().text()}, {"D_F30", litres}, {"D_F31", format_number(km / litres, "0.00")}});

        // Holds for the last three dates of the fleet, which also save the car's final hour second
        // by second.
        if (date.daysTo(fleet_.last_day) < 3)
            save_second_record(database_, last_hour(car, date));
    }

    /// Each item was last exchanged a share of its interval ago; some are overdue.
    void write_maintenance(int car)
    {
        // Dereferences the result of find_car() directly, so the car must have been registered
        // before.
        const int total_km = integer_of(find_car(database_, car_code(car))->total_distance) / 10;
        for (int item = 0; item < std::ssize(maintenance_items); ++item) {
            const auto& [name, interval] = maintenance_items[item];
            // The share runs from 0 to 11 tenths, and 11 is overdue: car 2 with item 1 and an
            // interval of 10000 had its last exchange 11000 km ago, so the next one was due 1000
            // km back.
            const int km_since = interval * ((car * 3 + item * 5) % 12) / 10;
            // The date assumes 350 km a day. The reading at the last exchange is not put below 0
            // km, even for a car with a short total.
            save_maintenance(database_, {.car_code = car_code(car),
                                         .item = item,
                                         .item_name = name,
                                         .date = ymd6(fleet_.last_day.addDays(-km_since / 350)),
                                         .km = QString::number(std::max(0, total_km - km_since)),
                                         .next_due_km = QString::number(total_km - km_since + interval),
                                         .action = Text::Exchange});
        }
    }

    Database& database_;
    Fleet fleet_;
    Cls_Config config_;
    Cls_Inspection intervals_;
};

} // namespace

bool is_card_car(int car)
{
    // Cars 4, 9, 14 and so on; a fleet of 12 has two of them.
    return car % 5 == 4;
}

void fill_fleet(Database& database, const Fleet& fleet)
{
    FleetWriter(database, fleet).write();
}

void create_fleet_folder(const ProgramFolder& folder, const Fleet& fleet)
{
    // An existing database is refused before anything is written to the folder.
    if (QFile::exists(folder.database_file()))
        throw Failure(folder.database_file() + " exists already");
    folder.complete();
    // What open_trip_database() returns is a temporary that lives until the end of this statement,
    // hence through the whole of fill_fleet().
    fill_fleet(*open_trip_database(folder.database_file()), fleet);
}

} // namespace fenro::sample
