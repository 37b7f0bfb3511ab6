/*
 * Chooses the days to take from a card and stores them within one transaction. The order of the
 * writes matters: `dd1_File_Read` works out a day's summary from the texts that `usb_File_Read`
 * and `store_events` have written, so it comes after both.
 */
#include "cardio/card_import.h"

#include "cardio/card_store.h"
#include "common/digit_texts.h"
#include "platform/failure.h"
#include "tripdb/fleet.h"

#include <cstdlib>
#include <map>

namespace fenro {
namespace {

using HoursByDay = std::map<QDate, std::vector<Hour_Record>>;

QDate required(std::optional<QDate> date)
{
    if (!date)
        throw Failure("a date of the period is missing");
    return *date;
}

DayKey day_key(const Card& card, QDate date)
{
    return {card.outline.identity.car, card.outline.identity.driver, ymd6(date)};
}

HoursByDay hours_by_day(const Card& card, const CardPeriod& period)
{
    HoursByDay days;
    for (const Hour_Record& hour : card.hours)
        if (period.contains(hour.date))
            days[hour.date].push_back(hour);
    return days;
}

void store_events(Database& database, const Card& card)
{
    // A group has to be saved whole. `DB_Save_UD_D2` keeps two events of the same second when the
    // day has none stored yet, but saved one by one the second would be skipped as already there.
    std::map<std::pair<QDate, EventKind>, std::vector<SuddenEvent>> groups;
    for (const CardEvent& each : card.events)
        groups[{each.date, each.kind}].push_back(each.event);
    for (const auto& [group, events] : groups)
        DB_Save_UD_D2(database, day_key(card, group.first), group.second, events);
}

} // namespace

std::optional<CardSelection> select_card_days(std::optional<QDate> first, std::optional<QDate> last, bool reads_on,
                                              std::optional<QDate> last_recorded)
{
    // Needed in either case, whereas a missing `last` throws only once some day is left to store.
    const QDate from = required(first);
    const QDate start = reads_on ? from : QDate(2000, 1, 1); // no stamp is earlier
    if (!last_recorded || start > *last_recorded)
        return std::nullopt;
    // With the dates the wrong way round, as many days are counted on from the first.
    const QDate to = from.addDays(std::abs(from.daysTo(required(last))));
    // A first day of 10 May with a last of 7 May summarises 10 to 13 May. Stored days before
    // `from` keep the summary they have.
    return CardSelection{.stored = {start, *last_recorded}, .summarised = {from, to}};
}

void import_card(Database& database, const Card& card, const CardSelection& selection, const Cls_Inspection& intervals,
                 const Criteria& criteria, const std::function<void(int)>& step_done)
{
    const Card_Identity& identity = card.outline.identity;
    const HoursByDay days = hours_by_day(card, selection.stored);
    step_done(1);

    Transaction transaction(database);
    // Without an hour in the chosen days nothing is registered, though the events and the last
    // hour are still stored.
    if (!days.empty()) {
        register_card_car(database, identity.car, intervals, criteria);
        register_driver(database, identity.driver);
    }
    for (const auto& [date, hours] : days)
        usb_File_Read(database, day_key(card, date), hours);
    step_done(2);

    store_events(database, card);
    // A day that the card has no hour for may have come from a pack, whose own summary is the better one.
    for (const auto& [date, hours] : days)
        if (selection.summarised.contains(date))
            dd1_File_Read(database, day_key(card, date), criteria);
    step_done(3);

    if (card.last_hour)
        Pack_File_uSpeedRead(database, identity, *card.last_hour);
    transaction.commit();
    // Reported after the commit, so that the full count means stored data.
    step_done(card_import_steps);
}

} // namespace fenro
