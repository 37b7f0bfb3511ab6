#include "cardio/card_store.h"

#include "common/digit_texts.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "platform/failure.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "tripdb/marks.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace fenro {
namespace {

/// The text of a day's row in a table.
struct DayText {
    const char* table;
    const char* column;

    std::optional<QString> read(Database& database, const DayKey& day) const
    {
        return database.value(QString("SELECT %1 FROM %2 WHERE D_F1 = ?").arg(column, table), {day.text()});
    }

    /// Lets `change` work on the text, which is empty when there is none yet, and stores it if it has changed.
    void edit(Database& database, const DayKey& day, auto change) const
    {
        const QString stored = read(database, day).value_or("");
        if (const QString changed = change(stored); changed != stored)
            database.save(table, {{"D_F1", day.text()}, {column, changed}});
    }
};

constexpr DayText speed_text = {"D_D3", "D_F5"};
constexpr DayText distance_text = {"D_D7", "D_F2"};
constexpr DayText engine_speed_text = {"D_D8", "D_F2"};
constexpr DayText braking_text = {"D_D2", "D_F2"};
constexpr DayText acceleration_text = {"D_D2", "D_F5"};

constexpr int event_width = 10;

/// Whether a stored group of a minute is one that a card fills: zeros, or blanks alone.
bool is_empty_group(QStringView group)
{
    return group.count('0') == group.size() || group.count(' ') == group.size();
}

/// Works on the text and not on its values, so that the pairs that are not filled stay as they are, FF among them.
QString with_hex_minutes(const QString& stored, std::span<const Hour_Record> hours,
                         Hour_Record::Minutes Hour_Record::*values, bool fills_no_reading)
{
    QString text = whole_pairs(stored, minutes_per_day);
    for (const Hour_Record& hour : hours) {
        const QString pairs = hex_pairs(hour.*values);
        for (int minute = 0; minute < 60; ++minute) {
            const int place = 2 * (60 * hour.hour + minute);
            const QStringView pair = QStringView(text).sliced(place, 2);
            if (is_empty_group(pair) || (fills_no_reading && pair.compare(u"FF", Qt::CaseInsensitive) == 0))
                std::copy_n(pairs.begin() + 2 * minute, 2, text.begin() + place);
        }
    }
    return text;
}

/// A card's text as the whole groups of a day, to be edited in place: the groups stay as they are, also those that are
/// no number, but a cut last one is written whole by what it reads as, and the minutes beyond the text are 0 m. A
/// longer text keeps its length.
QString whole_card_groups(const QString& stored)
{
    constexpr qsizetype width = 4;
    if (stored.size() >= width * minutes_per_day)
        return stored;
    const qsizetype whole = stored.size() - stored.size() % width;
    QString text = stored.first(whole);
    if (whole < stored.size())
        text += decimal_groups(std::array{minute_metres(stored)[whole / width]}, width);
    return text.leftJustified(width * minutes_per_day, '0');
}

/// A pack's text as the whole pairs of a day, to be edited in place. A lone last digit is the first of its pair, as
/// the readers take it, so that a flag it carries stays; a lone blank is half of an empty pair. The minutes beyond the
/// text are empty.
QString whole_pack_pairs(const QString& stored)
{
    QString text = stored;
    if (text.size() % 2 == 1)
        text += text.back() == ' ' ? ' ' : '0';
    return text.leftJustified(2 * minutes_per_day, '0');
}

/// The card's minutes go into the empty pairs of a pack's text in 0.1 km, as a card's day is written in the pack's
/// form; every other pair stays as it is, an idle minute's flag among them. Each hour is rounded on its own, across
/// all its minutes, whatever the text holds: so the hour keeps the card's distance, and a second store of it writes
/// every pair as the first did, also a minute of a few metres that the first wrote as the empty "00".
QString with_pack_tenths(const QString& stored, std::span<const Hour_Record> hours)
{
    QString text = whole_pack_pairs(stored);
    // When one import holds the same hour twice, the first value that is not 0 wins.
    std::map<int, Hour_Record::Minutes> metres;
    for (const Hour_Record& hour : hours) {
        Hour_Record::Minutes& minutes = metres[hour.hour];
        for (int minute = 0; minute < 60; ++minute)
            if (minutes[minute] == 0)
                minutes[minute] = hour.metres[minute];
    }
    for (auto& [hour, minutes] : metres) {
        metres_as_tenths(minutes);
        const QString tenths = decimal_groups(minutes, 2);
        for (int minute = 0; minute < 60; ++minute)
            if (const int place = 2 * (60 * hour + minute); is_empty_group(QStringView(text).sliced(place, 2)))
                text.replace(place, 2, tenths.sliced(2 * minute, 2));
    }
    return text;
}

/// A pack's text keeps the pack's form, and so does a pack day without a text, whose pack kept its minutes under
/// another date. Any other empty text takes the card's form.
QString with_metres(const QString& stored, std::span<const Hour_Record> hours, bool is_pack_day)
{
    if (!is_card_distance(stored) && (is_pack_day || !stored.isEmpty()))
        return with_pack_tenths(stored, hours);
    QString text = whole_card_groups(stored);
    for (const Hour_Record& hour : hours)
        for (int minute = 0; minute < 60; ++minute)
            if (const int place = 4 * (60 * hour.hour + minute); is_empty_group(QStringView(text).sliced(place, 4)))
                text.replace(place, 4, decimal_groups(std::array{hour.metres[minute]}, 4));
    return text;
}

QString with_events(const QString& stored, std::span<const SuddenEvent> events)
{
    QString records = stored.trimmed();
    // A cut last record is written whole, or dropped when it is no event, so that those that follow it keep their
    // places.
    const std::vector<SuddenEvent> cut = sudden_events(records.sliced(records.size() - records.size() % event_width));
    records.chop(records.size() % event_width);
    if (!cut.empty())
        records += event_record(cut.front());
    const bool merging = !records.isEmpty();

    QSet<QString> times;
    for (const SuddenEvent& event : sudden_events(records))
        times << event.time;
    for (const SuddenEvent& event : events) {
        if (merging && times.contains(event.time))
            continue;
        records += event_record(event);
        times << event.time;
    }
    return records;
}

/// hhmm of the first and of the last minute with a speed; nothing when there is none.
std::optional<std::pair<QString, QString>> driving_span(const MinuteValues& speeds)
{
    const auto moving = [](int speed) { return speed > 0; };
    const auto hhmm = [](int minute) { return Minute_To_HM(minute).remove(':'); };
    if (std::ranges::none_of(speeds, moving))
        return std::nullopt;
    return std::pair{hhmm(std::ranges::find_if(speeds, moving) - speeds.begin()),
                     hhmm(speeds.rend() - std::find_if(speeds.rbegin(), speeds.rend(), moving) - 1)};
}

/// A day that a pack recorded keeps what its pack wrote of it: its dates and engine counter, a span that the driving
/// of the card's hours only widens, and counts that the card's records only raise. Its distance already holds the
/// card's minutes (`usb_File_Read`), and gives way only to the sum of its minutes when that is more, or when it is no
/// number. What it keeps stays as stored, and a second rebuild changes nothing.
void keep_pack_summary(const DayRecord& pack, std::optional<std::pair<QString, QString>> driving, DayFigures& figures,
                       SqlFields& fields)
{
    SqlFields changed;
    const qint64 minutes_tenths_km = figures.distance_tenths_km.value_or(0);
    if (const std::optional<qint64> recorded = day_tenths_km(pack.Distance); !recorded || *recorded < minutes_tenths_km)
        changed.push_back({"D_F8", minutes_tenths_km});
    else
        figures.distance_tenths_km = *recorded;
    // A stored time that is empty or no time gives way to the card's; the others are hhmm, compared as texts.
    const std::optional<QString> start = day_time(pack.StartTime), end = day_time(pack.EndTime);
    if (driving && (start.value_or("").isEmpty() || driving->first < *start))
        changed.push_back({"D_F5", driving->first});
    if (driving && !pack.ends_next_day() && (end.value_or("").isEmpty() || driving->second > *end))
        changed.push_back({"D_F7", driving->second});
    const auto raise = [&](const char* column, int& card_count, const QString& pack_count) {
        if (const int kept = whole_count_of(pack_count); kept >= card_count)
            card_count = kept;
        else
            changed.push_back({column, card_count});
    };
    raise("D_F10", figures.sudden_accelerations, pack.Acceleration);
    raise("D_F11", figures.sudden_brakings, pack.Brack);
    raise("D_F12", figures.long_over_speeds, pack.LKEngin);

    for (const char* column : {"D_F4", "D_F5", "D_F6", "D_F7", "D_F8", "D_F9", "D_F10", "D_F11", "D_F12"})
        std::erase_if(fields, [column](const SqlField& field) { return field.column == column; });
    fields.insert(fields.end(), changed.begin(), changed.end());
}

DayFigures stored_figures(Database& database, const DayKey& day, const QString& speeds, int limit)
{
    // A last record that the text cuts short is no event of the count.
    const auto event_count = [&](const DayText& text) {
        const QString records = text.read(database, day).value_or("");
        return static_cast<int>(sudden_events(records.first(records.size() - records.size() % event_width)).size());
    };
    const OverSpeedMinutes over = over_speeds(speeds, limit);
    return {.over_speed_minutes = static_cast<int>(over.count()),
            .sudden_accelerations = event_count(acceleration_text),
            .sudden_brakings = event_count(braking_text),
            .long_over_speeds = over_speed_runs(over),
            .distance_tenths_km = summed_tenths_km(database, day.text()).value_or(0)};
}

/// The card's minutes come on top of what the pack recorded of the day, however few of its minutes the pack's text
/// holds, and its car takes them as well. A distance that is no number stays as it is.
void add_to_pack_distance(Database& database, const DayKey& day, const DayRecord& pack, qint64 tenths_km)
{
    const std::optional<qint64> recorded = day_tenths_km(pack.Distance);
    if (tenths_km <= 0 || !recorded)
        return;
    database.update("D_D1", {{"D_F1", day.text()}, {"D_F8", raised_tenths_km(*recorded, tenths_km)}});
    book_stored_day(database, day.text(), day.car);
}

} // namespace

void usb_File_Read(Database& database, const DayKey& day, std::span<const Hour_Record> hours)
{
    const std::optional<DayRecord> pack = stored_pack_summary(database, day);
    speed_text.edit(database, day,
                    [&](const QString& stored) { return with_hex_minutes(stored, hours, &Hour_Record::speeds, true); });
    qint64 added_tenths_km = 0;
    distance_text.edit(database, day, [&](const QString& stored) {
        QString filled = with_metres(stored, hours, pack.has_value());
        added_tenths_km = total_tenths_km(minute_metres(filled)) - total_tenths_km(minute_metres(stored));
        return filled;
    });
    engine_speed_text.edit(database, day, [&](const QString& stored) {
        return with_hex_minutes(stored, hours, &Hour_Record::engine_speeds, false);
    });
    if (pack)
        add_to_pack_distance(database, day, *pack, added_tenths_km);
}

void DB_Save_UD_D2(Database& database, const DayKey& day, EventKind kind, std::span<const SuddenEvent> events)
try {
    const DayText& text = kind == EventKind::Braking ? braking_text : acceleration_text;
    text.edit(database, day, [&](const QString& stored) { return with_events(stored, events); });
} catch (const Failure& failure) {
    Error_Location(1110, failure.what());
    throw;
}

void dd1_File_Read(Database& database, const DayKey& day, const Criteria& criteria)
{
    const std::optional<QString> speeds = speed_text.read(database, day);
    if (!speeds)
        return;

    const std::optional<std::pair<QString, QString>> driving = driving_span(minute_speeds(*speeds));
    const auto [start, end] = driving.value_or(std::pair<QString, QString>{"0000", "2359"});
    DayFigures figures = stored_figures(database, day, *speeds, speed_limit(database, day.car, criteria));
    const qint64 tenths_km = figures.distance_tenths_km.value_or(0); // the sum of the minutes, so always known
    SqlFields fields = {{"D_F1", day.text()},
                        {"D_F2", day.car},
                        {"D_F3", day.driver},
                        {"D_F4", day.date},
                        {"D_F5", start},
                        {"D_F6", day.date},
                        {"D_F7", end},
                        {"D_F8", tenths_km},
                        {"D_F9", 0},
                        {"D_F10", figures.sudden_accelerations},
                        {"D_F11", figures.sudden_brakings},
                        {"D_F12", figures.long_over_speeds},
                        {"D_F15", figures.over_speed_minutes}};
    if (const std::optional<DayRecord> pack = stored_pack_summary(database, day))
        keep_pack_summary(*pack, driving, figures, fields);
    fields.push_back({"D_F16", mark_text(evaluation_mark(figures, criteria))});
    database.save("D_D1", fields);
    book_stored_day(database, day.text(), day.car);
}

void Pack_File_uSpeedRead(Database& database, const Card_Identity& identity, const RingHour& hour)
try {
    save_second_record(database,
                       {identity.car, identity.driver, hour.stop_date, hour.stop_time, hex_pairs(hour.speeds)});
} catch (const Failure& failure) {
    Error_Location(1135, failure.what());
    throw;
}

std::optional<QDate> newest_stored_day(Database& database, const QString& car)
{
    for (auto days = database.query("SELECT D_F4 FROM D_D1 WHERE D_F2 = ? ORDER BY D_F4 DESC", {car}); days.next();)
        if (const QDate date = Text_To_Date(days.text(0)); date.isValid())
            return date;
    return std::nullopt;
}

} // namespace fenro
