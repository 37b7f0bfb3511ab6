#include "common/config.h"

#include "common/numbers.h"
#include "platform/database.h"

#include <variant>

namespace fenro {
namespace {

using C = Cls_Config;

/// What turns a flag on.
enum class FlagOn { AnythingButZero, OnlyOne };

const struct {
    const char* column;
    std::variant<QString C::*, int C::*, bool C::*> member;
    FlagOn flag_on = FlagOn::AnythingButZero;
} settings[] = {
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
    {"D_F17", &C::Graph_Max_Speed},
    {"D_F18", &C::Graph_Max_Rpm},
    {"D_F19", &C::Rpm_Line_Count_X10},
    {"D_F20", &C::C_VAL},
    {"D_F21", &C::NonDrive_Minutes},
};

void read_setting(const Recordset& row, const char* column, QString& text, FlagOn)
{
    text = row.optional_text(column).value_or(text);
}

void read_setting(const Recordset& row, const char* column, int& number, FlagOn)
{
    if (!row.text(column).trimmed().isEmpty())
        number = row.integer(column);
}

/// A setting of 2 or -1 is no "on" for a flag that only 1 turns on.
void read_setting(const Recordset& row, const char* column, bool& flag, FlagOn on)
{
    int number = flag;
    read_setting(row, column, number, on);
    flag = on == FlagOn::OnlyOne ? number == 1 : number != 0;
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
    B_Val2 = row.integer(1);
    B_Val3 = row.integer(2);
    const std::optional<double> standard_speed = to_number(row.text(3));
    B_Val4 = standard_speed ? std::optional(round_half_even(*standard_speed)) : std::nullopt;
    for (int field = 4; int* value : {&B_Val5, &B_Val6, &B_Val7, &B_Val8, &B_Val9, &B_Val10, &B_Val11, &B_Val12,
                                      &B_Val13, &B_Val14, &B_Val15})
        *value = row.integer(field++);
}

void Cls_Config::load_settings(Database& database)
{
    Recordset row = database.query("SELECT * FROM S_D14");
    if (!row.next())
        return;
    for (const auto& setting : settings)
        std::visit([&](auto member) { read_setting(row, setting.column, this->*member, setting.flag_on); },
                   setting.member);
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
