#pragma once

#include <QDate>

// Where everything lies in a pack. Codes, dates, times, counts and distances are binary-coded decimal, so their
// hexadecimal text reads as the digits; speeds and engine speeds are binary. A field marked "provisional" has not
// been checked against a recorder.
namespace fenro {

inline constexpr int pages_per_pack = 16;
inline constexpr int blocks_per_page = 32;
inline constexpr int bytes_per_block = 2047;

struct BlockAddress {
    int page = 0;
    int block = 0;

    auto operator<=>(const BlockAddress&) const = default;
};

/// A run of bytes inside a block.
struct BlockField {
    int offset = 0;
    int size = 0;
};

/// The values of check byte 1.
inline constexpr const char* valid_mark = "AA";
inline constexpr const char* initial_mark = "11";

namespace any_block {
inline constexpr BlockField whole{0, bytes_per_block};
inline constexpr BlockField check_bytes{0, 2};
inline constexpr BlockField check0{0, 1};
inline constexpr BlockField check1{1, 1};
inline constexpr BlockField car{2, 2};
inline constexpr BlockField driver{4, 2};
} // namespace any_block

/// Its stamps are YYMMDDhhmm.
namespace system_page {
inline constexpr BlockAddress address{0, 0};
inline constexpr BlockField used{0, 77};
inline constexpr BlockField release_date{23, 3};
inline constexpr BlockField serial_number{26, 4};
inline constexpr BlockField first_insert{32, 5};
inline constexpr BlockField last_record{37, 5};
inline constexpr BlockField total_distance{42, 3};
inline constexpr BlockField total_revolutions{48, 4};
inline constexpr BlockField machine_number{58, 4}; // provisional
inline constexpr BlockField database_read{71, 5};
} // namespace system_page

/// A day's block is used again on the same day of the next year.
namespace day_block {
inline BlockAddress address(QDate date)
{
    return {date.month(), date.day()};
}
/// The minute blocks begin with the same bytes.
inline constexpr BlockField heading{0, 18};
inline constexpr BlockField start_date{8, 3};
inline constexpr BlockField start_time{11, 2};
inline constexpr BlockField end_date{13, 3}; // provisional
inline constexpr BlockField end_time{16, 2};
inline constexpr BlockField distance{18, 3};
inline constexpr BlockField engine_running_time{21, 3}; // provisional
inline constexpr BlockField revolutions{24, 4};
inline constexpr BlockField start_second{28, 1}; // provisional
inline constexpr BlockField end_second{29, 1};   // provisional
inline constexpr BlockField accelerations{30, 2};
inline constexpr BlockField brakings{32, 1};
inline constexpr BlockField long_over_speeds{33, 1};
inline constexpr BlockField under_drives{34, 1};  // provisional
inline constexpr BlockField over_revvings{35, 3}; // provisional
inline constexpr BlockField vehicle_change_time{42, 3};
inline constexpr BlockField machine_number{58, 4};
// All provisional from here on.
inline constexpr BlockField speeds{64, 1440};
inline constexpr BlockField braking_records{1504, 50};
inline constexpr BlockField braking_traces{1554, 240};
inline constexpr BlockField braking_times{1794, 20};
inline constexpr BlockField long_over_speed_slots{1814, 60};
inline constexpr BlockField under_drive_data{1874, 60};
inline constexpr BlockField speed_bands{1934, 36};
} // namespace day_block

/// The two minute pages keep one month only; a block's number is the day of the month.
namespace minute_block {
inline constexpr int distance_page = 13;
inline constexpr int engine_speed_page = 15;
inline constexpr BlockField minutes{32, 1440}; // provisional
} // namespace minute_block

/// Two blocks hold the seconds of the hour before the last stop, as one ring.
namespace speed_block {
inline constexpr int page = 0;
inline constexpr int first = 30;
inline constexpr int second = 31;
inline constexpr BlockField stop_date{13, 3};
inline constexpr BlockField stop_time{16, 3};
inline constexpr BlockField speeds{32, 1800};
} // namespace speed_block

} // namespace fenro
