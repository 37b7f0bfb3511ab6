#include "common/config.h"

#include "common/numbers.h"
#include "platform/database.h"

#include <QDebug>

#include <variant>

namespace fenro {
namespace {

using C = Cls_Config;

/// The field of the standard speed in a criteria row, which may be unknown.
constexpr int standard_speed_field = 4;

/// What turns a flag on.
enum class FlagOn { AnythingButZero, OnlyOne };

struct Setting {
    const char* column;
    std::variant<QString C::*, int C::*, bool C::*> member;
    FlagOn flag_on = FlagOn::AnythingButZero;
    /// What the settings window takes for a figure that the graphs are drawn by.
    std::optional<FigureRange> range = std::nullopt;
};

const Setting settings[] = {
    {"D_F1", &C::U_Name},
    {"D_F5", &C::login_name},
    {"D_F6", &C::login_password_hash},
    {"D_F7", &C::U_PackDir},
    {"D_F9", &C::U_Port},
    {"D_F10", &C::S_IP},
    {"D_F11", &C::S_Port},
    {"D_F12", &C::S_User},
    {"D_F13", &C::S_Password},
    {"D_F15", &C::C_RPM, FlagOn::OnlyOne},
    {"D_F16", &C::C_Oil, FlagOn::OnlyOne},
    {"D_F17", &C::Graph_Max_Speed, {}, speed_axis_tops},
    {"D_F18", &C::Graph_Max_Rpm, {}, rpm_axis_tops},
    {"D_F19", &C::Rpm_Line_Count_X10, {}, rpm_grid_units},
    {"D_F20", &C::C_VAL},
    {"D_F21", &C::NonDrive_Minutes, {}, non_driving_minutes},
};

/// The whole number that a stored figure is, halves going to even, when it lies in `range`, if it has one; nothing for
/// any other text, one that is no number among them.
std::optional<int> figure_within(const QString& stored, std::optional<FigureRange> range)
{
    if (const std::optional<double> number = to_number(stored))
        if (const int figure = round_half_even(*number);
            !range || (figure >= range->lowest && figure <= range->highest))
            return figure;
    return std::nullopt;
}

/// The log tells which figure was damaged and what is used instead.
void warn_damaged(const QString& field, const QString& stored, std::optional<FigureRange> range,
                  std::optional<int> instead)
{
    auto warning = qWarning().noquote().nospace();
    warning << "setting " << field << " \"" << stored << "\" is no figure";
    if (range)
        warning << " from " << range->lowest << " to " << range->highest;
    if (instead)
        warning << "; " << *instead << " is used";
    else
        warning << "; it is taken as none";
}

/// A stored figure, within `range` if it has one; any other text gives `fallback`, and the log tells so.
int figure_in_range(const QString& stored, const QString& field, std::optional<FigureRange> range, int fallback)
{
    const std::optional<int> figure = figure_within(stored, range);
    if (!figure)
        warn_damaged(field, stored, range, fallback);
    return figure.value_or(fallback);
}

/// Figure `column` of a criteria row, D_F(column + 1); the log tells of a damaged one.
std::optional<int> read_criterion(const Recordset& row, int column)
{
    const int field = column + 1;
    const QString stored = row.text(column);
    const std::optional<int> figure = criterion_in_force(field, stored);
    if (!stored.trimmed().isEmpty() && !figure_within(stored, criterion_range(field)))
        warn_damaged("S_D10.D_F" + QString::number(field), stored, criterion_range(field), figure);
    return figure;
}

void read_setting(const Recordset& row, const Setting& setting, QString& text, const QString&)
{
    text = row.optional_text(setting.column).value_or(text);
}

/// A setting without a value keeps what it has.
void read_setting(const Recordset& row, const Setting& setting, int& number, int fallback)
{
    if (const QString stored = row.text(setting.column); !stored.trimmed().isEmpty())
        number = figure_in_range(stored, QString("S_D14.") + setting.column, setting.range, fallback);
}

/// A setting of 2 or -1 is no "on" for a flag that only 1 turns on.
void read_setting(const Recordset& row, const Setting& setting, bool& flag, bool fallback)
{
    int number = flag;
    read_setting(row, setting, number, fallback);
    flag = setting.flag_on == FlagOn::OnlyOne ? number == 1 : number != 0;
}

} // namespace

FigureRange criterion_range(int field)
{
    return field == standard_speed_field ? standard_speeds : criteria_figures;
}

std::optional<int> criterion_in_force(int field, const QString& stored)
{
    const bool is_standard_speed = field == standard_speed_field;
    if (stored.trimmed().isEmpty())
        return is_standard_speed ? std::nullopt : std::optional(0);
    if (const std::optional<int> figure = figure_within(stored, criterion_range(field)))
        return figure;
    return is_standard_speed ? std::nullopt : std::optional(new_criteria_row.at(static_cast<std::size_t>(field) - 2));
}

Criteria Cls_Config::criteria() const
{
    return {.standard_marks = B_Val2,
            .standard_distance_km = B_Val3,
            .standard_speed = B_Val4,
            .per_sudden_acceleration = B_Val6,
            .per_sudden_braking = B_Val7,
            .per_long_over_speed = B_Val8,
            .per_over_speed_minute = B_Val10,
            .lowest_graph_mark = B_Val15};
}

void Cls_Config::load_criteria(Database& database)
{
    Recordset row = database.query("SELECT * FROM S_D10 ORDER BY D_F1 DESC LIMIT 1");
    if (!row.next())
        return;
    B_Val1 = row.text(0);
    B_Val4 = read_criterion(row, standard_speed_field - 1);
    const std::pair<int, int*> figures[] = {
        {1, &B_Val2},  {2, &B_Val3},   {4, &B_Val5},   {5, &B_Val6},   {6, &B_Val7},   {7, &B_Val8},  {8, &B_Val9},
        {9, &B_Val10}, {10, &B_Val11}, {11, &B_Val12}, {12, &B_Val13}, {13, &B_Val14}, {14, &B_Val15}};
    for (const auto& [column, figure] : figures)
        *figure = read_criterion(row, column).value_or(0);
}

void Cls_Config::load_settings(Database& database)
{
    Recordset row = database.query("SELECT * FROM S_D14");
    if (!row.next())
        return;
    const Cls_Config defaults;
    for (const Setting& setting : settings)
        std::visit([&](auto member) { read_setting(row, setting, this->*member, defaults.*member); }, setting.member);
}

void Cls_Config::DB_Edit(Database& database) const
{
    SqlFields fields;
    for (const auto& setting : settings)
        std::visit([&](auto member) { fields.push_back({setting.column, this->*member}); }, setting.member);

    Transaction transaction(database);
    database.execute("DELETE FROM S_D14");
    database.insert("S_D14", fields);
    transaction.commit();
}

} // namespace fenro
