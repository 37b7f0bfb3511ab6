#include "statistics/statistics_build.h"

#include "analysis/analysis_rows.h"
#include "common/digit_texts.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "statistics/day_record_row.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>

namespace fenro {
namespace {

/// Stands for the pack's and the recorder's numbers, which a card does not carry.
constexpr const char* no_serial_number = "00000000";

/// What the rows are made of, as columns of the summary `day` and of the speeds.
constexpr std::pair<const char*, QString DayRecord::*> day_columns[] = {
    {"day.D_F2", &DayRecord::CarCode},          {"day.D_F3", &DayRecord::DriveCode},
    {"day.D_F4", &DayRecord::StartDay},         {"day.D_F5", &DayRecord::StartTime},
    {"day.D_F6", &DayRecord::EndDay},           {"day.D_F7", &DayRecord::EndTime},
    {"day.D_F8", &DayRecord::Distance},         {"day.D_F10", &DayRecord::Acceleration},
    {"day.D_F11", &DayRecord::Brack},           {"day.D_F12", &DayRecord::LKEngin},
    {"day.D_F24", &DayRecord::SysSerialNumber}, {"day.D_F25", &DayRecord::SysMachineNum},
    {"speeds.D_F4", &DayRecord::speed_bands},   {"speeds.D_F5", &DayRecord::Sec_Data},
};

/// Whether the rows of the report are filed under the codes of their days' keys, which the days of a driver or of a car
/// and driver are chosen by. The rows of the totals and of the speed bands are filed under the codes of their days'
/// summaries.
bool filed_by_key(StatisticsKind kind)
{
    return kind == ST_DRIVER_DAY || kind == ST_CAR_DAY;
}

/// The days whose keys lie from `first` up to, not including, `last`; an empty bound is none.
struct KeyStretch {
    QString first;
    QString last;
};

/// Stretches of keys that together hold every key, one for each registered car, in their order. The stretches of the
/// cars that drove are worked out side by side.
std::vector<KeyStretch> stretches_of(Database& database)
{
    std::vector<KeyStretch> stretches{{}};
    for (const QString& car : database.column("SELECT D_F1 FROM S_D1 ORDER BY D_F1")) {
        stretches.back().last = car;
        stretches.push_back({car, {}});
    }
    return stretches;
}

/// The day key, then `day_columns`, of the days of the period in the stretch whose driver is registered, in the order
/// of their keys.
Recordset select_days(Database& database, const StatisticsRequest& request, const KeyStretch& stretch)
{
    const ReportScope& scope = request.scope;
    QString sql = "SELECT speeds.D_F1";
    for (const auto& [column, member] : day_columns)
        sql += QString(", ") + column;
    // The key's own order leads; the date only picks the days of the period within it.
    sql += QString(R"( FROM D_D3 speeds CROSS JOIN D_D1 day ON day.D_F1 = speeds.D_F1
                       WHERE +substr(speeds.D_F1,-6) BETWEEN ? AND ?
                       AND %1 IN (SELECT D_F1 FROM S_D2))")
               .arg(filed_by_key(request.kind) ? "substr(speeds.D_F1,5,4)" : "day.D_F3");

    SqlValues values = {scope.period.first_day(), scope.period.last_day()};
    for (const auto& [bound, condition] :
         {std::pair(stretch.first, " AND speeds.D_F1 >= ?"), std::pair(stretch.last, " AND speeds.D_F1 < ?"),
          std::pair(scope.car.code, " AND substr(speeds.D_F1,1,4) = ?"),
          std::pair(scope.driver.code, " AND substr(speeds.D_F1,5,4) = ?")}) {
        if (!bound.isEmpty()) {
            sql += condition;
            values.push_back(bound);
        }
    }
    return database.query(sql + " ORDER BY speeds.D_F1", values);
}

DayRecord read_day(const Recordset& days)
{
    DayRecord day;
    for (int position = 1; const auto& [column, member] : day_columns)
        day.*member = days.text(position++);
    return day;
}

/// Where the band text stands in a row of `select_days`.
constexpr int band_text_position = [] {
    int position = 1;
    while (day_columns[position - 1].second != &DayRecord::speed_bands)
        ++position;
    return position;
}();

/// Tells the build's failure at a day: its error location and description.
using Failed = std::function<void(int location, const QString& description)>;

/// A band row is dated by its day's key, whatever its summary's own date says. A day whose bands cannot be read has
/// none, and nor has one whose band text is NULL, as a card day's is: it never recorded its bands. That is a failure
/// of the build.
PrintRows speed_band_rows(DayRecord day, const Recordset& days, const Failed& failed)
{
    const QString day_key = days.text(0);
    if (days.is_null(band_text_position)) {
        failed(1062, "D_D3.D_F4 of " + day_key + " is NULL");
        return {};
    }
    day.StartDay = DayKey::from_text(day_key).date;
    return CAL_SPEED_DIST(day);
}

/// The day's row, unless a time or its distance cannot be read: then it has none, which is a failure of the build.
std::optional<RecordRow> record_row(const DayRecord& day, const Recordset& days, const Car& car,
                                    const StatisticsRequest& request, const Cls_Config& config, const Failed& failed)
{
    std::optional<RecordRow> row = CAL_RECORD_DATA(day, car, request, config);
    if (!row) {
        const UnreadField unread = unread_field(day).value();
        failed(1064, QString("%1 of %2 is %3").arg(unread.field, days.text(0), unread.reading));
    }
    return row;
}

bool has_parity(const QString& day_key, DayParity parity)
{
    return parity == DayParity::All || (integer_of(day_key.right(2)) % 2 == 1) == (parity == DayParity::Odd);
}

/// What the rows of a request are made with. The cars are those of its route, by their codes.
struct Build {
    const StatisticsRequest& request;
    const Cls_Config& config;
    std::map<QString, Car> cars;

    /// What a day's rows are made of: the day, its row of `select_days`, and its car.
    using Visit = std::function<void(const DayRecord& day, const Recordset& days, const Car& car)>;

    /// Visits the days in `stretch` that give the request a row, in their order, read from `database`, and calls
    /// `working` for each day.
    void for_each_day(
        Database& database, const KeyStretch& stretch, const Visit& visit,
        const std::function<void()>& working = [] {}) const
    {
        const bool bands = request.kind == ST_CAR_SPEED_RATE;
        for (Recordset days = select_days(database, request, stretch); days.next();) {
            working();
            DayRecord day = read_day(days);
            if (filed_by_key(request.kind)) { // and held to the limit of that car, whatever the summary's codes say
                const DayKey key = DayKey::from_text(days.text(0));
                day.CarCode = key.car;
                day.DriveCode = key.driver;
            }
            const auto car = cars.find(day.CarCode);
            if (car == cars.end() || !(bands || has_parity(days.text(0), request.parity)))
                continue;
            if (car->second.records_on_card())
                day.SysSerialNumber = day.SysMachineNum = no_serial_number;
            visit(day, days, car->second);
        }
    }
};

} // namespace

/// A print row as the values that store it, packed into one text: a tag for each, and then a text's length and bytes
/// or a number's bytes. A year's rows of a large fleet take a tenth of the room that they would take unpacked.
class RecordRows::StoredRow {
public:
    explicit StoredRow(const PrintRow& row) : car_(row.car.toStdString()), driver_(row.driver.toStdString())
    {
        for (const SqlValue& value : print_row_values(row)) {
            std::visit(
                [&](const auto& held) {
                    using Held = std::decay_t<decltype(held)>;
                    if constexpr (std::is_same_v<Held, std::string>) {
                        packed_ += text_tag;
                        append(static_cast<std::uint32_t>(held.size()));
                        packed_ += held;
                    } else if constexpr (std::is_same_v<Held, std::int64_t>) {
                        packed_ += number_tag;
                        append(held);
                    } else {
                        packed_ += null_tag;
                    }
                },
                value.get());
        }
    }

    /// Binds the values to their places in `insertion`, without a copy of the texts.
    void bind_to(RepeatedStatement& insertion) const
    {
        int place = 1;
        for (std::size_t at = 0; at < packed_.size(); ++place) {
            const char tag = packed_[at++];
            if (tag == text_tag) {
                const auto size = read<std::uint32_t>(at);
                insertion.bind(place, std::string_view(packed_).substr(at, size));
                at += size;
            } else if (tag == number_tag) {
                insertion.bind(place, read<std::int64_t>(at));
            } else {
                insertion.bind_null(place);
            }
        }
    }

    /// What the print table is sorted by: the car's code and the driver's, by their bytes.
    auto codes() const { return std::tie(car_, driver_); }

    /// Once the row is stored, only its codes are kept.
    void let_values_go() { std::string().swap(packed_); }

private:
    static constexpr char null_tag = 0, text_tag = 1, number_tag = 2;

    template <class Number>
    void append(Number number)
    {
        packed_.append(reinterpret_cast<const char*>(&number), sizeof number);
    }

    template <class Number>
    Number read(std::size_t& at) const
    {
        Number number;
        std::memcpy(&number, packed_.data() + at, sizeof number);
        at += sizeof number;
        return number;
    }

    std::string car_;
    std::string driver_;
    std::string packed_;
};

/// What a stretch of days gives: its rows in the order of their codes, with what a report of days or the totals take of
/// them, its failures in their order, and what ended it early.
struct RecordRows::Stretch {
    std::vector<StoredRow> rows;
    /// The places of the rows in `rows`, in the order of their codes and, within the same codes, of their keys.
    std::vector<std::uint32_t> order;
    std::vector<RecordRow> days;
    std::vector<RowFigures> totals;
    std::vector<std::pair<int, QString>> failures;
    std::exception_ptr error;

    void put_in_order()
    {
        order.resize(rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [&](std::uint32_t row) { return rows[row].codes(); });
    }
};

RecordRows::RecordRows(Database& database, const StatisticsRequest& request, const Cls_Config& config,
                       const std::function<void()>& working, int workers)
{
    if (request.kind == ST_CAR_SPEED_RATE)
        return;
    Build build{request, config, {}};
    for (const Car& car : list_cars(database, request.route))
        build.cars.emplace(car.code, car);
    const std::vector<KeyStretch> keys = stretches_of(database);
    stretches_.resize(keys.size());
    const auto work = [&](Database& reader, std::size_t index) {
        Stretch& stretch = stretches_[index];
        const auto failed = [&](int location, const QString& description) {
            stretch.failures.emplace_back(location, description);
        };
        build.for_each_day(reader, keys[index], [&](const DayRecord& day, const Recordset& days, const Car& car) {
            std::optional<RecordRow> row = record_row(day, days, car, request, config, failed);
            if (!row)
                return;
            stretch.rows.emplace_back(row->texts);
            if (is_total(request.kind))
                stretch.totals.emplace_back(*row);
            else
                stretch.days.push_back(std::move(*row));
        });
        stretch.put_in_order();
    };

    // While the workers go on, the stretches that are done are stored in their order, and their values let go. A day
    // filed under a car before its key's breaks the order of the codes, which the print table is then sorted into.
    RepeatedStatement insertion = print_row_insertion(database);
    const StoredRow* last_stored = nullptr;
    bool in_order = true;
    const auto store = [&](Stretch& stretch) {
        if (stretch.error || stretch.rows.empty())
            return;
        if (last_stored && stretch.rows[stretch.order.front()].codes() < last_stored->codes())
            in_order = false;
        last_stored = &stretch.rows[stretch.order.back()];
        for (const std::uint32_t row : stretch.order) {
            stretch.rows[row].bind_to(insertion);
            insertion.run();
            stretch.rows[row].let_values_go();
        }
    };

    SideBySideReads reads(database.path(), keys.size(), workers, work);
    for (std::size_t stored = 0; stored < stretches_.size();) {
        working();
        reads.wait_for(stored, std::chrono::milliseconds(20));
        for (; stored < stretches_.size() && reads.wait_for(stored, std::chrono::milliseconds(0)); ++stored) {
            stretches_[stored].error = reads.failure(stored);
            store(stretches_[stored]);
        }
    }
    in_order_ = in_order;

    // In the order of their codes, as the sorting of a print table would leave them.
    for (std::uint32_t stretch = 0; stretch < stretches_.size(); ++stretch)
        for (const std::uint32_t row : stretches_[stretch].order)
            order_.push_back({stretch, row});
    if (!in_order)
        std::ranges::stable_sort(order_, {}, [&](const Place& place) { return stored_row(place).codes(); });
    for (const Place& place : order_)
        if (Stretch& stretch = stretches_[place.stretch]; !stretch.days.empty())
            days_.push_back(std::move(stretch.days[place.row]));
}

RecordRows::~RecordRows() = default;

const RecordRows::StoredRow& RecordRows::stored_row(const Place& place) const
{
    return stretches_[place.stretch].rows[place.row];
}

TotalRows RecordRows::totals() const
{
    return [this](const std::function<void(const RowFigures&)>& visit) {
        for (const Place& place : order_)
            if (const Stretch& stretch = stretches_[place.stretch]; !stretch.totals.empty())
                visit(stretch.totals[place.row]);
    };
}

void Tmp_DB_Save(Database& database, const StatisticsRequest& request, const Cls_Config& config, const RecordRows& rows,
                 const std::function<void()>& working)
{
    const std::source_location here = std::source_location::current();
    if (request.kind == ST_CAR_SPEED_RATE) { // a car's and a driver's days, whose band rows log their own failures
        Build build{request, config, {}};
        for (const Car& car : list_cars(database, all_routes))
            build.cars.emplace(car.code, car);
        const auto failed = [&](int location, const QString& description) {
            Error_Location(location, description, here);
        };
        const auto add_band_rows = [&](const DayRecord& day, const Recordset& days, const Car&) {
            for (const PrintRow& row : speed_band_rows(day, days, failed))
                add_print_row(database, row);
        };
        build.for_each_day(database, {}, add_band_rows, working);
        sort_print_table_by_codes(database);
        return;
    }

    for (const RecordRows::Stretch& stretch : rows.stretches_) {
        for (const auto& [location, description] : stretch.failures)
            Error_Location(location, description, here);
        if (stretch.error)
            std::rethrow_exception(stretch.error);
    }
    if (!rows.in_order_)
        sort_print_table_by_codes(database);
}

bool rebuild_statistics_table(Database& database, const StatisticsRequest& request, const Cls_Config& config,
                              const std::function<void()>& working, std::optional<RecordRows>& rows, int workers)
{
    expect_no_open_transaction(database, "statistics");
    // Were the print table's pages written into the file before the commit, the workers could not read. Once they are
    // done the pages may go, and a failure to let them is the build's: the transaction then undoes it all.
    const auto spill = [&](bool on) {
        database.execute_script(on ? "PRAGMA cache_spill = ON" : "PRAGMA cache_spill = OFF");
    };
    spill(false);
    try {
        return rebuild_print_table(database, [&] {
            rows.emplace(database, request, config, working, workers);
            spill(true);
            Tmp_DB_Save(database, request, config, *rows, working);
        });
    } catch (...) {
        // The build's own failure goes on to the caller; this one is only logged.
        trap(unnumbered_location, [&] { spill(true); });
        throw;
    }
}

} // namespace fenro
