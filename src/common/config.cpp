#include "common/config.h"

#include "common/numbers.h"
#include "platform/database.h"

#include <QDebug>

#include <variant>

namespace fenro {
namespace {

using C = Cls_Config;

/// The criteria's standard marks and lowest graph mark when the stored one is damaged: what the criteria window
/// offers for a new row.
constexpr int default_standard_marks = 1000;
constexpr int default_lowest_graph_mark = 100;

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

/// The figure that a stored text is, halves going to even, when it lies in `range`. Any other text, one that is no
/// number among them, gives `fallback`, and the log tells which figure was damaged.
int figure_in_range(const QString& stored, const QString& field, FigureRange range, int fallback)
{
    if (const std::optional<double> number = to_number(stored))
        if (const int figure = round_half_even(*number); figure >= range.lowest && figure <= range.highest)
            return figure;
    qWarning().noquote().nospace() << "setting " << field << " \"" << stored << "\" is no figure from " << range.lowest
                                   << " to " << range.highest << "; " << fallback << " is used";
    return fallback;
}

void read_setting(const Recordset& row, const Setting& setting, QString& text, const QString&)
{
    text = row.optional_text(setting.column).value_or(text);
}

/// A setting without a value keeps what it has.
void read_setting(const Recordset& row, const Setting& setting, int& number, int fallback)
{
    if (const QString stored = row.text(setting.column); stored.trimmed().isEmpty())
        return;
    else if (setting.range)
        number = figure_in_range(stored, QString("S_D14.") + setting.column, *setting.range, fallback);
    else
        number = row.integer(setting.column);
}

/// A setting of 2 or -1 is no "on" for a flag that only 1 turns on.
void read_setting(const Recordset& row, const Setting& setting, bool& flag, bool fallback)
{
    int number = flag;
    read_setting(row, setting, number, fallback);
    flag = setting.flag_on == FlagOn::OnlyOne ? number == 1 : number != 0;
}

} // namespace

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
    // The marks graphs run between these two; a field without a value is 0, as every other figure of the row.
    const auto graph_mark = [&](int field, int fallback) {
        const QString stored = row.text(field);
        return stored.trimmed().isEmpty()
                   ? 0
                   : figure_in_range(stored, "S_D10.D_F" + QString::number(field + 1), criteria_figures, fallback);
    };
    B_Val2 = graph_mark(1, default_standard_marks);
    B_Val3 = row.integer(2);
    const std::optional<double> standard_speed = to_number(row.text(3));
    B_Val4 = standard_speed ? std::optional(round_half_even(*standard_speed)) : std::nullopt;
    for (int field = 4;
         int* value : {&B_Val5, &B_Val6, &B_Val7, &B_Val8, &B_Val9, &B_Val10, &B_Val11, &B_Val12, &B_Val13, &B_Val14})
        *value = row.integer(field++);
    B_Val15 = graph_mark(14, default_lowest_graph_mark);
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
