/*
 * Saves and loads the records of a day, which are spread over several tables under one day key,
 * and books each pack day's distance on its car. Static tables pair columns with DayRecord members
 * and serve both directions, through save_row and read_texts. DB_Save_D_D1 stores the summary and
 * then has book_stored_day compare the stored distance with the one noted in S_D17, so only the
 * difference reaches the car's total and countdowns. That note has to change together with the
 * total, or a later save would book the wrong difference.
 */
#include "tripdb/day_store.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "tripdb/fleet.h"
#include "tripdb/samples.h"
#include "tripdb/schema.h"
#include "tripdb/upload_months.h"

namespace fenro {
namespace {

using R = DayRecord;

// Pairs a column with the member that it fills. A pair added to a table below is both written and
// read.
struct StoredText {
    const char* column;
    QString DayRecord::*member;
};

struct DayTable {
    const char* name;
    std::vector<StoredText> texts;
};

// D_F15 and D_F16 are not listed, as they are figures and not texts of the record: DB_Save_D_D1
// passes them to save_row as extra fields, and load_day converts them itself.
const DayTable summary_table = {"D_D1",
                                {{"D_F2", &R::CarCode},
                                 {"D_F3", &R::DriveCode},
                                 {"D_F4", &R::StartDay},
                                 {"D_F5", &R::StartTime},
                                 {"D_F6", &R::EndDay},
                                 {"D_F7", &R::EndTime},
                                 {"D_F8", &R::Distance},
                                 {"D_F9", &R::Engin},
                                 {"D_F10", &R::Acceleration},
                                 {"D_F11", &R::Brack},
                                 {"D_F12", &R::LKEngin},
                                 {"D_F13", &R::engine_running_time},
                                 {"D_F14", &R::UnderDrive},
                                 {"D_F18", &R::over_revving_count},
                                 {"D_F24", &R::SysSerialNumber},
                                 {"D_F25", &R::SysMachineNum},
                                 {"D_F26", &R::StartSec},
                                 {"D_F27", &R::EndSec},
                                 {"D_F28", &R::day_shift_driver},
                                 {"D_F29", &R::night_shift_driver}}};
const DayTable event_table = {"D_D2",
                              {{"D_F2", &R::braking_records},
                               {"D_F3", &R::Brack_Buffer_Data},
                               {"D_F4", &R::Brack_Time_Data},
                               {"D_F5", &R::acceleration_records}}};
const DayTable speed_table = {"D_D3",
                              {{"D_F2", &R::long_over_speed_slots},
                               {"D_F3", &R::under_drive_data},
                               {"D_F4", &R::speed_bands},
                               {"D_F5", &R::Sec_Data}}};
const DayTable distance_table = {"D_D7", {{"D_F2", &R::Sec_Distance_Data}}};
const DayTable engine_speed_table = {"D_D8", {{"D_F2", &R::Sec_RPM_Data}}};

// Writes the texts that are not empty, along with the extra `fields` of the caller. With neither,
// no row is written.
void save_row(Database& database, const DayTable& table, const DayRecord& day, SqlFields fields = {})
{
    for (const StoredText& text : table.texts)
        if (!(day.*text.member).isEmpty())
            fields.push_back({text.column, day.*text.member});
    if (fields.empty())
        return;
    // The key is added only after the test for emptiness, which it would otherwise always defeat.
    fields.insert(fields.begin(), {"D_F1", day.key().text()});
    database.save(table.name, fields);
}

Recordset select_row(Database& database, const DayTable& table, const DayKey& key)
{
    // Only the table name, a constant from above, goes into the SQL text; the key is bound.
    return database.query(QString("SELECT * FROM %1 WHERE D_F1 = ?").arg(table.name), {key.text()});
}

void read_texts(const Recordset& row, const DayTable& table, DayRecord& day)
{
    for (const StoredText& text : table.texts)
        day.*text.member = row.text(text.column);
}

/// Only pack days book, and only they have a start second.
const QString is_pack_day = "trim(D_F26) <> ''";

/// What a day's distance books on its car, in 0.1 km: nothing when it is no number.
qint64 booked_by(const QString& distance)
{
    return day_tenths_km(distance).value_or(0);
}

/// A pack day's stored distance, and what the day has booked on its car so far.
const QString stored_booking = "SELECT coalesce(D_D1.D_F8, ''), coalesce(S_D17.D_F2, '') FROM D_D1 LEFT JOIN S_D17"
                               " USING (D_F1) WHERE D_D1.D_F1 = ? AND " +
                               is_pack_day;

void note_booked(Database& database, const QString& day_key, qint64 tenths_km)
{
    database.save("S_D17", {{"D_F1", day_key}, {"D_F2", tenths_km}});
}

/// A stored figure that is no number takes no booking: it stays as it is, and the log says what it did not take.
void log_not_booked(const QString& figure, const QString& car, const QString& stored, const QString& booking)
{
    Error_Location(
        unnumbered_location,
        QString("%1 of car %2 is no number (\"%3\"): it stays so, without %4").arg(figure, car, stored, booking));
}

/// Raises the car's total and lowers its countdowns, which are in km. False when the car is not registered, which
/// books nothing.
bool book_distance(Database& database, const QString& car, qint64 tenths_km)
{
    // A NULL total is read as an empty text, which keeps it apart from a car without a row.
    const std::optional<QString> total = database.value("SELECT coalesce(D_F24, '') FROM S_D1 WHERE D_F1 = ?", {car});
    if (!total)
        return false;
    // Read as the windows read it; an empty total is none yet, which the first booking starts.
    if (const std::optional<qint64> tenths = day_tenths_km(*total))
        database.execute("UPDATE S_D1 SET D_F24 = ? WHERE D_F1 = ?",
                         {QString::number(raised_tenths_km(*tenths, tenths_km)), car});
    else
        log_not_booked("S_D1.D_F24", car, *total, QString::number(tenths_km) + " (0.1 km)");

    // Column 0 is the car code, so the countdowns start at index 1, whose column is field(2). A
    // booking of 123 tenths takes a countdown of 500 to 487.7, and an empty one counts as 0 and
    // goes to -12.3. A negative booking, from a day whose distance has shrunk, raises them again.
    for (const QStringList& row : database.rows("SELECT * FROM S_D13 WHERE D_F1 = ?", {car})) {
        SqlFields countdown = {{"D_F1", car}};
        for (int i = 1; i < row.size(); ++i) {
            const std::optional<double> km = row[i].trimmed().isEmpty() ? 0.0 : to_number(row[i]);
            if (km)
                countdown.push_back({field(i + 1), number_text(*km - tenths_km / 10.0)});
            else
                log_not_booked("S_D13." + field(i + 1), car, row[i], number_text(tenths_km / 10.0) + " km");
        }
        database.update("S_D13", countdown);
    }
    return true;
}

} // namespace

// The car is registered before the summary is saved, because the booking in DB_Save_D_D1 passes
// over a car that has no row. The outer transaction commits the registrations and all the tables
// of the day together.
void save_pack_day(Database& database, const DayRecord& day, const Cls_Inspection& intervals, const Criteria& criteria)
{
    Transaction transaction(database);
    register_pack_car(database, day.CarCode, intervals);
    register_driver(database, day.DriveCode);
    DB_Save_D_D1(database, day, criteria);
    DB_Save_D_D2(database, day);
    DB_Save_D_D3(database, day);
    DB_Save_D_D5(database, day);
    DB_Save_D_D6(database, day);
    transaction.commit();
}

void DB_Save_D_D1(Database& database, const DayRecord& day, const Criteria& criteria)
{
    DayRecord summary = day;
    // The start second is also what marks a pack day. Left empty, it would hide the row from
    // stored_booking, and the distance would not be booked.
    if (summary.StartSec.isEmpty())
        summary.StartSec = "00";
    if (summary.EndSec.isEmpty())
        summary.EndSec = "59";
    // The minutes are worked out from the speeds with the car's present limit, not taken from the
    // record's own count, and the mark is based on them.
    const int minutes = over_speed_minutes(day.Sec_Data, speed_limit(database, day.CarCode, criteria));
    const std::optional<int> mark = evaluation_mark(day.figures(minutes), criteria);

    Transaction transaction(database);
    save_row(database, summary_table, summary,
             {{"D_F15", minutes}, {"D_F16", mark ? SqlValue(mark_text(*mark)) : std::nullopt}});
    // Has to follow save_row: the booking reads the distance back from D_D1 and not from `day`.
    book_stored_day(database, day.key().text(), day.CarCode);
    // The month is the YYMM of the start day: "240315" marks "2403".
    mark_month_for_upload(database, day.StartDay.left(4));
    transaction.commit();
}

void DB_Save_D_D2(Database& database, const DayRecord& day)
{
    save_row(database, event_table, day);
}

void DB_Save_D_D3(Database& database, const DayRecord& day)
{
    save_row(database, speed_table, day);
}

// The row goes to D_D7, as distance_table says.
void DB_Save_D_D5(Database& database, const DayRecord& day)
{
    save_row(database, distance_table, day);
}

// The row goes to D_D8, as engine_speed_table says.
void DB_Save_D_D6(Database& database, const DayRecord& day)
{
    save_row(database, engine_speed_table, day);
}

// Books what the stored distance adds to the earlier booking. With 123 tenths stored and 100
// noted, the car gets 23 and the note becomes 123; a second call finds them equal and does
// nothing, so saving a day again does not count it twice. A day that is missing or is no pack day
// leaves both at 0 and books nothing.
void book_stored_day(Database& database, const QString& day_key, const QString& car, Booking booking)
{
    qint64 tenths_km = 0;
    qint64 booked = 0;
    if (Recordset day = database.query(stored_booking, {day_key}); day.next()) {
        tenths_km = booked_by(day.text(0));
        booked = booked_by(day.text(1));
    }
    // For CountedInTheTotal the left side is already true, so book_distance is not called and only
    // the note changes. Otherwise the note depends on its success: a day of an unregistered car
    // stays without one, and a later call can still book its whole distance.
    if (tenths_km != booked &&
        (booking == Booking::CountedInTheTotal || book_distance(database, car, tenths_km - booked)))
        note_booked(database, day_key, tenths_km);
}

// Brings the notes in S_D17 into line with the stored days without touching a car's total or
// countdowns, so that book_stored_day finds no difference for them afterwards.
void keep_stored_bookings(Database& database)
{
    // Existing notes are rewritten as the number that booked_by reads in them, 0 when it is none.
    // This comes first, so that the distances of the pack days below have the last word.
    for (const QStringList& kept : database.rows("SELECT D_F1, D_F2 FROM S_D17"))
        note_booked(database, kept[0], booked_by(kept[1]));
    // As a booking would: a day of a car that is not registered books nothing.
    for (Recordset days = database.query("SELECT D_F1, D_F8 FROM D_D1 WHERE " + is_pack_day +
                                         " AND substr(D_F1,1,4) IN (SELECT D_F1 FROM S_D1)");
         days.next();)
        note_booked(database, days.text(0), booked_by(days.text(1)));
}

void DB_Save_SYSTEM(Database& database, const PackSystem& pack)
{
    database.save("S_D3", {{"D_F1", pack.SysSerialNumber},
                           {"D_F2", pack.SysCarCode},
                           {"D_F3", pack.SysDriveCode},
                           {"D_F4", pack.SysPackInsert},
                           {"D_F5", pack.SysPackLastWrite},
                           {"D_F6", pack.SysDBWriteDate},
                           {"D_F7", pack.SysTotalDistance},
                           {"D_F8", pack.SysTotalEngin}});
}

void save_second_record(Database& database, const SecondRecord& record)
{
    // The key ends in the end day and end time, which together form the `stop` that
    // load_second_record looks up. A change to this order would make stored records impossible to
    // find.
    database.save("D_S1", {{"D_F1", record.CarCode + record.DriveCode + record.Sec_EndDay + record.Sec_EndTime},
                           {"D_F2", record.Sec_EndTime},
                           {"D_F3", record.Sec_Sec_Data}});
}

// Each table is read on its own, and one without a row for the day leaves its members empty. The
// result is therefore a record even for an unknown day, with an empty StartDay when there is no
// summary.
DayRecord load_day(Database& database, const DayKey& key, const Cls_Config& config)
{
    DayRecord day;
    if (Recordset row = select_row(database, summary_table, key); row.next()) {
        read_texts(row, summary_table, day);
        day.OverSpeed_Count = whole_count_of(row.text("D_F15"));
        day.Average_Value = day_mark(row.text("D_F16")).value_or(0);
    }
    for (const DayTable* table : {&event_table, &speed_table, &distance_table, &engine_speed_table})
        if (Recordset row = select_row(database, *table, key); row.next())
            read_texts(row, *table, day);

    // Converted only after the loop above, which reads the stored form from D_D7.
    day.Sec_Distance_Data = pack_form_distances(day.Sec_Distance_Data);
    day.speed_limit = view_speed_limit(database, key.car, config.criteria());
    // With C_VAL set, the stored count and mark give way to ones worked out with the present limit
    // and criteria. Each stays as stored when it cannot be worked out: the count when the day has
    // no speeds, the mark when CAL_AVG gives none. Without a summary there is nothing to replace.
    if (config.C_VAL && !day.StartDay.isEmpty()) {
        if (!day.Sec_Data.isEmpty())
            day.OverSpeed_Count = over_speed_minutes(day.Sec_Data, day.speed_limit);
        if (const std::optional<int> mark = day.CAL_AVG(config.criteria()))
            day.Average_Value = *mark;
    }
    return day;
}

std::optional<SecondRecord> load_second_record(Database& database, const QString& car, const QString& driver,
                                               const QString& stop)
{
    Recordset row = database.query("SELECT D_F2, D_F3 FROM D_S1 WHERE D_F1 = ?", {car + driver + stop});
    if (!row.next())
        return std::nullopt;
    // The key has no separate column for the day, so it is taken from `stop`: the first six
    // characters, YYMMDD.
    return SecondRecord{car, driver, stop.left(6), row.text("D_F2"), row.text("D_F3")};
}

// Fills only the texts of the summary. The over-speed count and the mark are not read, nor are the
// other tables of the day.
std::optional<DayRecord> stored_pack_summary(Database& database, const DayKey& key)
{
    Recordset row = database.query("SELECT * FROM D_D1 WHERE D_F1 = ? AND " + is_pack_day, {key.text()});
    if (!row.next())
        return std::nullopt;
    DayRecord day;
    read_texts(row, summary_table, day);
    return day;
}

// Adds up the day's per-minute distances instead of reading the summary's figure. Empty when D_D7
// gives no value for the day, which is different from a sum of 0.
std::optional<int> summed_tenths_km(Database& database, const QString& day_key)
{
    const std::optional<QString> minutes = database.value("SELECT D_F2 FROM D_D7 WHERE D_F1 = ?", {day_key});
    return minutes ? std::optional(total_tenths_km(minute_metres(*minutes))) : std::nullopt;
}

} // namespace fenro
