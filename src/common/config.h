#pragma once

#include <QString>

#include <array>
#include <optional>

namespace fenro {

class Database;

/// The figures that a window takes for a setting, both included.
struct FigureRange {
    int lowest;
    int highest;
};

// What the settings window takes for the figures that the graphs are drawn by. A stored one outside its range is read
// as its default, so that no damaged row can stretch an axis beyond what a graph can draw.
inline constexpr FigureRange speed_axis_tops{1, 999};
inline constexpr FigureRange rpm_axis_tops{1, 99999};
/// Ten times the RPM grid lines, of which the window takes 1 to 9.
inline constexpr FigureRange rpm_grid_units{10, 90};
inline constexpr FigureRange non_driving_minutes{1, 999};
/// What the criteria window takes for each of its figures.
inline constexpr FigureRange criteria_figures{0, 99999};
/// The standard speeds that a criteria row is read with: a limit that a car could have of its own, or one below 0,
/// which the window cannot take but a damaged row may hold.
inline constexpr FigureRange standard_speeds{-32768, 32767};
/// What the criteria window offers for a new row, D_F2..D_F15. A damaged figure of the row in force is read as its
/// field's, but for the standard speed.
inline constexpr std::array<int, 14> new_criteria_row = {1000, 400, 80, 0, 3, 5, 3, 1, 1, 0, 0, 0, 10, 100};

/// The range that field `field` of a criteria row, D_F2..D_F15, is read in: that of the standard speeds for D_F4, else
/// that of the criteria figures.
FigureRange criterion_range(int field);
/// Field `field` of a criteria row as it is put in force (see Cls_Config::load_criteria), which the criteria window
/// shows too.
std::optional<int> criterion_in_force(int field, const QString& stored);

/// The rules that a day is scored by.
struct Criteria {
    int standard_marks = 0;
    /// Deductions are scaled to a day of this length; 0 makes every mark 0.
    int standard_distance_km = 0;
    /// The limit of the cars that have none of their own; nothing when the criteria row's text is empty, which the
    /// criteria window lets through, or cannot be read.
    std::optional<int> standard_speed;
    int per_sudden_acceleration = 0;
    int per_sudden_braking = 0;
    int per_long_over_speed = 0;
    int per_over_speed_minute = 0;
    /// The bottom of the mark axis in the graphs.
    int lowest_graph_mark = 0;
};

/// The settings row of S_D14, the company code of FENRO.INI and the evaluation criteria in force.
struct Cls_Config {
    /// Eight digits; all zeros when none is registered.
    QString S_CompanyCode = "00000000";

    /// The firm's name.
    QString U_Name;
    QString login_name;
    /// Empty until an account is set up.
    QString login_password_hash;
    /// The folder of the raw day archive as it was set; see Program::pack_folder.
    QString U_PackDir;
    /// The port of the card-type pack reader, such as "&H2E0".
    QString U_Port;

    // The file-transfer server.
    QString S_IP = "0.0.0.0";
    QString S_Port = "21";
    QString S_User;
    /// Encrypted; see Program::transfer_password.
    QString S_Password;

    /// An engine-speed sensor is fitted; only a stored 1 says so.
    bool C_RPM = false;
    /// The daily report shows the maintenance; only a stored 1 asks for it.
    bool C_Oil = false;
    /// A day's over-speed minutes and mark are computed anew whenever it is loaded.
    bool C_VAL = false;

    int Graph_Max_Speed = 180;
    /// This and the next hold their setting also while C_RPM is off.
    int Graph_Max_Rpm = 3000;
    int Rpm_Line_Count_X10 = 40;
    /// The stopped minutes that separate driving from non-driving.
    int NonDrive_Minutes = 10;

    // D_F1..D_F15 of the newest row of S_D10; `criteria` gives them their meaning. B_Val4 is always the standard
    // speed, and nothing when its text is no number: a car's own limit is never put here.
    QString B_Val1;
    int B_Val2 = 0, B_Val3 = 0;
    std::optional<int> B_Val4 = 0;
    int B_Val5 = 0, B_Val6 = 0, B_Val7 = 0, B_Val8 = 0;
    int B_Val9 = 0, B_Val10 = 0, B_Val11 = 0, B_Val12 = 0, B_Val13 = 0, B_Val14 = 0, B_Val15 = 0;

    Criteria criteria() const;

    /// Puts the row with the greatest date in force; an empty table changes nothing. Every figure is read by one rule:
    /// the whole number that its text is, halves to even, within what the criteria window takes; an empty one is 0 (an
    /// empty standard speed, none). Any other text, one that is no number among them, is read as the field's figure
    /// of a new row, the standard speed as none, and the log tells so.
    void load_criteria(Database& database);
    /// A field without a value keeps what it has. A figure or flag that is no number, or a graph figure that lies
    /// outside what the settings window takes, is read as its default, and the log tells so.
    void load_settings(Database& database);
    /// Writes the settings row.
    void DB_Edit(Database& database) const;
};

} // namespace fenro
