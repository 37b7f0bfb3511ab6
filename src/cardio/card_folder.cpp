/*
 * Reads the files of a card folder and joins what the byte readers find into a `Card`. The quick
 * outline and the full read share `outline_of`, so that their outlines can be compared. What makes
 * the card unusable is thrown with the folder and file named, while lesser damage is only flagged.
 */
#include "cardio/card_folder.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <algorithm>

namespace fenro {
namespace {

constexpr const char* identity_file = "Master00.dat";
constexpr const char* record_file = "SPDR0403.dat";
constexpr const char* divisor_file = "StOP0403.dat";

Failure card_failure(const QString& folder, const char* name, const QString& reason)
{
    return Failure(folder + '/' + name + ": " + reason);
}

QByteArray read_card_file(const QString& folder, const char* name)
{
    const QString path = find_file(folder, name);
    if (path.isEmpty())
        throw card_failure(folder, name, "no such file");
    return read_file(path);
}

CardOutline outline_of(const QString& folder, const std::vector<Hour_Record>& hours)
{
    const std::optional<Card_Identity> identity = read_identity(read_card_file(folder, identity_file));
    if (!identity)
        throw card_failure(folder, identity_file, "no car and driver codes");
    return {*identity, recorded_period(hours, QDate::currentDate())};
}

} // namespace

bool is_card_folder(const QString& folder)
{
    // The identity file alone decides; whether the other two are there shows when the card is
    // read.
    return !find_file(folder, identity_file).isEmpty();
}

QString find_card_folder(const QStringList& folders)
{
    const auto found = std::ranges::find_if(folders, is_card_folder);
    return found == folders.end() ? QString() : *found;
}

CardOutline read_card_outline(const QString& folder)
{
    return outline_of(folder, read_hours(read_card_file(folder, record_file)).records);
}

Card read_card(const QString& folder)
{
    // Without their events the days would be stored with marks that are too good.
    const std::optional<int> divisor = read_speed_divisor(read_card_file(folder, divisor_file));
    if (!divisor)
        throw card_failure(folder, divisor_file, "no speed divisor");

    const QByteArray records = read_card_file(folder, record_file);
    CardArea<Hour_Record> hours = read_hours(records);
    CardArea<CardEvent> events = read_sudden_events(records, *divisor);
    // A file cut short counts as damaged even when each record left in it is sound.
    const bool damaged = hours.damaged || events.damaged || records.size() < record_file_size;
    const CardOutline outline = outline_of(folder, hours.records);
    // An undamaged card without hours is accepted as an empty one. With damage, the lack of any
    // countable hour means that nothing can be relied on.
    if (damaged && !outline.recorded)
        throw card_failure(folder, record_file, "no sound hour");
    // The outline was made from the hours above, before they are moved out here.
    return {outline, std::move(hours.records), std::move(events.records), read_last_hour(records), damaged};
}

} // namespace fenro
