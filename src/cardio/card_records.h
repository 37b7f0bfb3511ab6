#pragma once

#include "tripdb/samples.h"

#include <QByteArrayView>
#include <QDate>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// What the bytes of a memory card's three files say. The readers take any bytes at all, and touch nothing else.
// Codes, stamps and distances are binary-coded decimal; speeds and counts are binary, high byte first.
namespace fenro {

struct CardPeriod {
    QDate first;
    QDate last;

    bool contains(QDate date) const { return first <= date && date <= last; }
    bool operator==(const CardPeriod&) const = default;
};

struct Card_Identity {
    /// The last four digits of the card's six.
    QString car;
    QString driver;
    /// From the first use to the last write; absent unless both stamps hold a date.
    std::optional<CardPeriod> stamped_period;

    bool operator==(const Card_Identity&) const = default;
};

/// A minute without a reading is 0.
struct Hour_Record {
    using Minutes = std::array<int, 60>;

    QDate date;
    int hour = 0;
    /// In km/h.
    Minutes speeds{};
    /// In hundreds of RPM.
    Minutes engine_speeds{};
    Minutes metres{};
};

/// The sound records of an area, in the order of the file.
template <class Record>
struct CardArea {
    std::vector<Record> records;
    /// A record that was in use had to be passed over.
    bool damaged = false;
};

enum class EventKind { Braking, Acceleration };

struct CardEvent {
    EventKind kind = EventKind::Braking;
    QDate date;
    SuddenEvent event;
};

/// The sixty minutes that end with the minute of the last stop.
struct RingHour {
    /// YYMMDD.
    QString stop_date;
    /// hhmmss; the recorder also writes hour 24 and minute 60.
    QString stop_time;
    SecondValues speeds{};
};

/// From Master00.dat; absent when the file is too short or a code is not made of digits.
std::optional<Card_Identity> read_identity(QByteArrayView file);

/// From StOP0403.dat: an event's count x 3600 / divisor is its speed in km/h. Absent unless it is above 0.
std::optional<int> read_speed_divisor(QByteArrayView file);

/// The length of a whole SPDR0403.dat. Of a shorter one, the three readers below take the whole records.
inline constexpr qsizetype record_file_size = 0x18FFDC;

CardArea<Hour_Record> read_hours(QByteArrayView file);
/// Only the changes of speed that are great enough to count as sudden. `divisor` is above 0.
CardArea<CardEvent> read_sudden_events(QByteArrayView file, int divisor);
std::optional<RingHour> read_last_hour(QByteArrayView file);

/// The days from the first hour to the last. Hours before 2005 or in a year to come do not count: the recorder's
/// clock was not set.
std::optional<CardPeriod> recorded_period(const std::vector<Hour_Record>& hours, QDate today);

// The card's fields as texts. A text that is not four hexadecimal characters is reported and gives the empty text.

/// Two upper-case hexadecimal characters.
QString Dec_Hex1(std::uint8_t byte);
/// The value in decimal.
QString calc_dec(const QString& hexadecimal);
/// The value, in metres, as tenths of a kilometre.
QString calc_dist(const QString& hexadecimal);

} // namespace fenro
