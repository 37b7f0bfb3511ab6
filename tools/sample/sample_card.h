#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <span>

namespace fenro::sample {

/// The three files of a memory card, written as a recorder writes them: each area is a ring in which the newest
/// record takes the place of the oldest. Codes and stamps are given as their hexadecimal characters.
class CardImage {
public:
    /// Two counts of an event are one km/h.
    static constexpr int usual_divisor = 7200;

    /// An erased card. The codes have six characters.
    CardImage(const QString& car, const QString& driver, int divisor = usual_divisor);

    void set_stamps(QDate first_use, QDate last_write);
    /// `stamp` is YYMMDDhh. The minutes beyond the end of a list have no reading.
    void add_hour(const QString& stamp, std::span<const int> speeds, std::span<const int> engine_speeds,
                  std::span<const int> metres);
    /// `stamp` is YYMMDDhhmmss.
    void add_event(const QString& stamp, int count_before, int count_after);
    /// `stamp` is YYMMDDhhmm. In the seconds beyond the end of the list the vehicle stands.
    void add_ring_minute(const QString& stamp, std::span<const int> speeds);

    void write(const QString& folder) const;

    QByteArray identity_file;
    QByteArray record_file;
    QByteArray divisor_file;

private:
    int hours_ = 0;
    int events_ = 0;
    int ring_minutes_ = 0;
};

/// The card of a car of the sample fleet, with the `card_day` of each date and the `last_hour` of the last.
CardImage card(int car, int days, QDate last_day);

/// The same with every record in use: 224 days of 24 hours, and 8192 sudden events.
CardImage full_card(int car, QDate last_day);

} // namespace fenro::sample
