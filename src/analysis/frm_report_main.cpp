/*
 * Lets the user pick a report kind and its inputs, and then produces that report.
 * find_event_analysis divides the kinds: those it knows cover a period, fill the print table and
 * end as a workbook or a printed report, while the others open a window of their own. The same
 * lookup decides which boxes are enabled, whether the end date counts and which path make_report
 * takes, so the three agree for each kind.
 */
#include "analysis/frm_report_main.h"

#include "analysis/report_window.h"
#include "common/excel.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/progress.h"
#include "texts/standard.h"
#include "views/frm_report_drive_day1.h"
#include "views/frm_report_operation.h"

namespace fenro {
namespace {

TimeBox* fixed_time_box(const QString& name, QTime time)
{
    // The box is disabled because reports take in whole days: the times are shown but cannot be
    // changed. It is created without a parent and gets one when its layout is set on the window.
    auto* box = new TimeBox(name);
    box->set_time(time);
    box->setEnabled(false);
    return box;
}

} // namespace

QString analysis_caption(AnalysisKind kind)
{
    // The acceleration kind leaves the switch and takes the text at the end, so the function also
    // returns a caption for a value outside the list.
    switch (kind) {
    case RT_DAILY_REPORT:
        return Text::DailyOperationReport;
    case RT_OPERATION:
        return Text::OperationAnalysis;
    case RT_QUICK_BRAKE:
        return Text::QuickBrakeAnalysis;
    case RT_OVER_SPEED:
        return Text::OverspeedAnalysis;
    case RT_LONG_OVER:
        return Text::LongOverspeedAnalysis;
    case RT_SPEED_RATE:
        return Text::SpeedBandRate;
    case RT_QUICK_ACCEL:
        break;
    }
    return "급가속분석";
}

frmReport_Main::frmReport_Main(Program& app)
    : SelectionWindow(app, {"frmReport_Main", "tdbtext1", "tdbtext2", 0}, Text::Analysis)
{
    fix_frame();
    setLayout(column({
        heading("SSPanel6_0", Text::OperationDataAnalysis),
        {row({group({}, make_options()), group({}, make_inputs()), {grid_, 1}}), 1},
        make_button_bar(),
    }));
    order_selection_tabs();
    prefer_size(900, 450);
}

QLayout* frmReport_Main::make_options()
{
    std::vector<Placed> options;
    for (const AnalysisKind kind :
         {RT_DAILY_REPORT, RT_OPERATION, RT_QUICK_BRAKE, RT_OVER_SPEED, RT_LONG_OVER, RT_SPEED_RATE, RT_QUICK_ACCEL})
        options.push_back(make_option(kind, analysis_caption(kind)));
    // The stretch takes up the height left over and keeps the options together at the top.
    options.push_back(stretch);
    QLayout* layout = column(options);
    layout->setSpacing(16);
    return layout;
}

QLayout* frmReport_Main::make_inputs()
{
    QGridLayout* inputs = form({
        {Text::RangeStartDate, begin_date_},
        {Text::StartTime, fixed_time_box("TDBTime1_0", {0, 0})},
        {Text::RangeEndDate, end_date_},
        {Text::EndTime, fixed_time_box("TDBTime1_1", {23, 59})},
        {Text::CarCode, car_code_},
        {Text::DriverCode, driver_code_},
        {Text::RouteNumber, route_},
        {Text::OutputTarget, output_},
    });
    // The label is found by its place, column 0 of the last row, so the output target has to stay
    // the last entry of the form. set_up_for hides this label together with its box.
    output_caption_ = inputs->itemAtPosition(inputs->rowCount() - 1, 0)->widget();
    return inputs;
}

void frmReport_Main::set_up_for(int kind)
{
    // The title of the acceleration kind is written with a space that its option caption does not
    // have, so it is not taken from analysis_caption.
    setWindowTitle(kind == RT_QUICK_ACCEL ? "급가속 분석" : analysis_caption(static_cast<AnalysisKind>(kind)));
    const bool covers_period = find_event_analysis(kind) != nullptr;
    end_date_->setEnabled(covers_period);
    output_->setVisible(covers_period);
    output_caption_->setVisible(covers_period);
}

ReportNeeds frmReport_Main::needs() const
{
    // When the end date does not count, the scope ends on its start date, and whatever the
    // disabled box still holds is ignored.
    return {.end_date = find_event_analysis(marked_kind()) != nullptr};
}

void frmReport_Main::make_report(const ReportScope& scope)
{
    if (const EventAnalysis* analysis = find_event_analysis(marked_kind()))
        show_analysis(*analysis, scope);
    else
        show_day();
}

void frmReport_Main::show_analysis(const EventAnalysis& analysis, const ReportScope& scope)
{
    Database& database = app_.database();
    Busy busy;
    // The lambda refers to local variables, which is fine because rebuild_print_table runs it
    // before returning.
    const auto fill = [&] { Tmp_DB_Save(database, analysis, scope, app_.Obj_Config, busy.pumper()); };
    // With no rows the message takes the place of an empty report. The print table has been
    // emptied by then and no longer holds the previous report.
    if (!rebuild_print_table(database, fill)) {
        app_.dialogs().inform(Text::NoData);
        return;
    }
    // The output is made from the stored rows, in table order, and not from what the filling step
    // had in memory.
    const PrintRows rows = read_print_table(database);
    if (wants_workbook())
        Excel_Open(app_, analysis.workbook(scope, rows));
    else
        Report_Show(app_, load_report_layout(analysis.layout), analysis.report_data(scope, app_.Obj_Config, rows));
}

void frmReport_Main::show_day()
{
    if (marked_kind() == RT_OPERATION)
        open_operation_graph(app_);
    else
        open_daily_report(app_);
}

} // namespace fenro
