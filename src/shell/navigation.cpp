/*
 * Builds the table of what the main window can open, group by group. An entry joins a caption and
 * an icon to a function that takes the program, and may claim a place on the tool bar. Building
 * the table opens nothing; the functions run later, when the tree or a button calls them.
 * LogOnOff_Check() reaches pack commands by number, and two of the entries go through it as well.
 */
#include "shell/navigation.h"

#include "analysis/frm_report_main.h"
#include "cardio/frm_pack_delete.h"
#include "cardio/frm_pack_export.h"
#include "cardio/frm_pack_read1.h"
#include "cardio/frm_pack_read2.h"
#include "common/child_windows.h"
#include "evaluation/frm_car_condition.h"
#include "evaluation/frm_overspeed.h"
#include "evaluation/frm_register_average.h"
#include "exchange/frm_db_main.h"
#include "exchange/frm_input.h"
#include "exchange/frm_output.h"
#include "exchange/transfer.h"
#include "fuel/frm_fuel.h"
#include "fuel/frm_fuelexcell2.h"
#include "maintenance/frm_day_equipment_search.h"
#include "maintenance/frm_equipment.h"
#include "maintenance/frm_equipment_search.h"
#include "maintenance/frm_inspection1.h"
#include "pack/frm_pack_read.h"
#include "pack/pack_commands.h"
#include "registers/frm_data_baecha.h"
#include "registers/frm_data_day.h"
#include "registers/frm_data_nondrive.h"
#include "registers/frm_drivername.h"
#include "registers/frm_nosun.h"
#include "registers/frm_register_car.h"
#include "registers/frm_register_driver.h"
#include "registers/frm_register_nondrive.h"
#include "registers/frm_registername.h"
#include "shell/frm_config.h"
#include "shell/frm_help.h"
#include "statistics/frm_report_reference.h"
#include "texts/exchange.h"
#include "texts/pack.h"
#include "texts/shell.h"
#include "texts/standard.h"
#include "views/frm_360.h"
#include "views/frm_daydrive.h"

#include <map>

namespace fenro {
namespace {

using Entries = std::vector<NavigationEntry>;
using enum ToolButton;

// Turns a window class into a plain function, so that show<frmConfig>, for example, can be stored
// as an entry's `open` without a lambda.
template <class Window>
void show(Program& app)
{
    app.windows().show<Window>();
}

// The values follow the order of the fields in NavigationEntry: caption, icon, open, button,
// button caption, press. Those left out at the end stay empty, which means no button, the entry's
// own caption, and `open` as the button's action.
Entries pack_entries()
{
    // `mode` is copied into the returned function, because the parameter is gone once select()
    // returns. select(PackCommand::DataWindow) thus yields a function that later calls
    // Pack_Select(app, PackCommand::DataWindow).
    const auto select = [](PackCommand mode) { return [mode](Program& app) { Pack_Select(app, mode); }; };
    return {
        {Text::ConnectAnalyzer, Icon::Connect, SSCommand9_Click, SSCommand9},
        {Text::PackReading, Icon::Pack, show<frmPack_Read>, SSCommand3, "팩 수신", SSCommand3_Click},
        {Text::RecordDriverCode, Icon::Write, select(PackCommand::WritingWindow)},
        {Text::ViewPackInfo, Icon::Search, select(PackCommand::DataWindow)},
        {Text::OpenDayFile, Icon::Folder, [](Program& app) { LogOnOff_Check(app, 8); }},
        {"데이터 수신", Icon::Usb, show<frmPack_Read1>, SSCommand2, "USB 수신"},
    };
}

// None of these entries names a button, so they are reached from the tree alone.
Entries basic_data_entries()
{
    return {
        {Text::CarManagement, Icon::Car, show<frmRegister_Car>},
        {Text::DriverManagement, Icon::Driver, show<frmRegister_Driver>},
        {Text::NonOperationCodeManagement, Icon::Edit, show<frmRegister_NonDrive>},
        {Text::CriteriaManagement, Icon::Calculate, show<frmRegister_Average>},
        {Text::EquipmentMaintenance, Icon::Maintenance, show<frm_Equipment>},
        {Text::MaintenanceList, Icon::Search, show<frm_EquipmentSearch>},
        {Text::DailyMaintenanceList, Icon::Calendar, show<frm_DayEquipmentSearch>},
        {Text::SetMaintenanceInterval, Icon::Settings, show<frm_Inspection1>},
    };
}

// Take care with two similar classes: frm_registername belongs to DriverNameManagement, and
// Frm_drivername to DailyDriverInput.
Entries data_input_entries()
{
    return {
        {Text::OperationEntry, Icon::Input, show<frmData_Day>},
        {Text::NonOperationEntry, Icon::Input, show<frmData_NonDrive>},
        {Text::DispatchEntry, Icon::Calendar, show<frmData_Baecha>},
        {Text::RouteManagement, Icon::Route, show<frm_Nosun>},
        {Text::DriverNameManagement, Icon::Driver, show<frm_registername>},
        {Text::DailyDriverInput, Icon::Input, show<Frm_drivername>},
    };
}

// The analyses share one window class, and `kind` tells it which of them was chosen.
void mnuAnalysis_Click(Program& app, AnalysisKind kind)
{
    show_selection_window<frmReport_Main>(app, kind);
}

Entries analysis_entries()
{
    // Caption and action both derive from `kind`, so they cannot drift apart. The last two
    // parameters matter only for entries with a button; an empty button caption makes
    // large_button() fall back on the entry's caption.
    const auto entry = [](AnalysisKind kind, Icon icon, std::optional<ToolButton> button = {}, QString caption = {}) {
        return NavigationEntry{analysis_caption(kind), icon, [kind](Program& app) { mnuAnalysis_Click(app, kind); },
                               button, caption};
    };
    return {
        entry(RT_DAILY_REPORT, Icon::DailyReport, SSCommand5),
        entry(RT_OPERATION, Icon::Graph, SSCommand4, Text::OperationAnalysisButton),
        entry(RT_QUICK_BRAKE, Icon::Brake),
        entry(RT_OVER_SPEED, Icon::Overspeed),
        entry(RT_LONG_OVER, Icon::Overspeed),
        entry(RT_SPEED_RATE, Icon::Statistics),
        entry(RT_QUICK_ACCEL, Icon::Car),
    };
}

// The counterpart of mnuAnalysis_Click() for the statistics, with a window class of its own.
void mnuStatic_Click(Program& app, StatisticsKind kind)
{
    show_selection_window<frmReport_Reference>(app, kind);
}

Entries statistics_entries()
{
    // No button is set, so the statistics appear in the tree only.
    const auto entry = [](StatisticsKind kind, Icon icon) {
        return NavigationEntry{statistics_caption(kind), icon, [kind](Program& app) { mnuStatic_Click(app, kind); }};
    };
    return {
        entry(ST_DRIVER_DAY, Icon::Driver),       entry(ST_DRIVER_TOTAL, Icon::MonthlyStatus),
        entry(ST_DAY_MARKS, Icon::Graph),         entry(ST_CAR_DAY, Icon::Car),
        entry(ST_CAR_TOTAL, Icon::MonthlyStatus), entry(ST_CAR_SPEED_RATE, Icon::Statistics),
    };
}

/// The daily and monthly lists, and fuel.
Entries status_entries()
{
    // Every entry here has a button, and the entries stand in the same order as their enumerators
    // in ToolButton. Tree and tool bar therefore agree as long as both orders are changed
    // together.
    return {
        {Text::DailyOperationStatus, Icon::DailyStatus, show<Frm_daydrive>, SSCommand6},
        {Text::SpeedBeforeStop, Icon::StopGraph, show<Frm_360>, SSCommand1, "정지전 3600초"},
        {Text::MonthlyOperationStatus, Icon::MonthlyStatus, show<frm_CarCondition>, SSCommand8},
        {Text::OverspeedDetailAnalysis, Icon::Overspeed, show<frm_overspeed>, SSCommand11,
         Text::OverspeedAnalysisButton},
        {Text::FuelEconomyCalculation, Icon::Fuel, show<Frm_fuel>, SSCommand10},
        {"보고자료출력", Icon::TripReport, show<frm_fuelexcell2>, SSCommand7},
    };
}

// Compaction and import share frmDB_Main and differ in the type given to open(); export and
// deletion have windows of their own. The enumerators are brought in inside this function, so
// short names such as Import do not spread through the file.
Entries database_entries()
{
    using enum frmDB_Main::Type;
    return {
        {Text::OptimizeDatabase, Icon::Compact, [](Program& app) { frmDB_Main::open(app, Compaction); }},
        {Text::DatabaseExport, Icon::Export, show<frmPack_export>},
        {Text::DatabaseImport, Icon::Import, [](Program& app) { frmDB_Main::open(app, Import); }},
        {Text::DatabaseDelete, Icon::Delete, show<frmPack_delete>},
    };
}

Entries tool_entries()
{
    // Sending the monthly files has no window here: index 10 leads through LogOnOff_Check() to
    // Send_Data().
    return {
        {Text::Configuration, Icon::Settings, show<frmConfig>},
        {Text::DataTransmission, Icon::Upload, show<frm_output>},
        {Text::SendMonthlyFiles, Icon::Calendar, [](Program& app) { LogOnOff_Check(app, 10); }},
        {Text::DataReception, Icon::Folder, show<frm_input>},
        {Text::ReceiveFromServer, Icon::Download, SSCommand12_Click, SSCommand12, "무인팩  수신"},
        {"DB 유효성 검사", Icon::Check, show<frmPack_Read2>},
        {Text::Help, Icon::Help, show<frmHelp>},
    };
}

} // namespace

QString control_name(ToolButton button)
{
    // The enumerator's value is the index, so this list must match ToolButton in order and length.
    // SSCommand12 has the value 3, and numbers[3] is 12, which gives "SSCommand12". An enumerator
    // added without its number here would shift the names after it or read past the end.
    constexpr int numbers[] = {9, 3, 2, 12, 4, 5, 6, 1, 8, 11, 10, 7};
    return "SSCommand" + QString::number(numbers[static_cast<int>(button)]);
}

std::vector<NavigationGroup> navigation()
{
    // This is the order of the groups in the tree. It has no effect on the tool bar, which is
    // sorted by ToolButton.
    return {
        {Text::PackManagement, pack_entries()},         {Text::Analysis, analysis_entries()},
        {Text::Statistics, statistics_entries()},       {Text::OperationStatus, status_entries()},
        {Text::BasicData, basic_data_entries()},        {Text::DataInput, data_input_entries()},
        {Text::DatabaseManagement, database_entries()}, {Text::ToolGroup, tool_entries()},
    };
}

void LogOnOff_Check(Program& app, int m_Index)
{
    using enum PackCommand;
    // Only indices that stand for a PackCommand are in the table: 8 becomes Pack_Select(app,
    // OpenDayFile). Indices 9 and 10 are handled apart, because they open a window and send data
    // instead. The test with contains() comes first because at() throws for a missing key.
    const std::map<int, PackCommand> commands = {{2, Check},      {3, ReadNewDays}, {4, WritingWindow},
                                                 {5, DataWindow}, {6, BlockViewer}, {8, OpenDayFile}};
    if (commands.contains(m_Index))
        Pack_Select(app, commands.at(m_Index));
    else if (m_Index == 9)
        show<frmPack_Read>(app);
    else if (m_Index == 10)
        Send_Data(app);
}

void offer_windows(ChildWindows& windows)
{
    // The string is the key by which the window is asked for. The compiler cannot compare it with
    // the callers' spelling, so a change has to be made in both places.
    windows.offer<frmReport_Main>("frmReport_Main");
}

} // namespace fenro
