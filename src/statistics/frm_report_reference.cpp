/*
 * Lets the user pick one of six statistics reports, narrow it by period, car, driver, route and
 * odd or even days, and see it in a window or, for the day and total reports, as an Excel sheet.
 * One table of choices supplies the options, their tabs, the boxes left open and the titles. A
 * chosen report first sets up the boxes; making it then rebuilds the print table in the database,
 * turns the resulting rows into a layout with data and hands these to the output. The daily marks
 * skip that path and open their own graph. The marked option and the output box are read anew at
 * each step, not kept in fields.
 */
#include "statistics/frm_report_reference.h"

#include "analysis/report_data.h"
#include "analysis/report_window.h"
#include "common/excel.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/layout.h"
#include "statistics/statistics_build.h"
#include "statistics/statistics_sheets.h"
#include "texts/standard.h"
#include "texts/statistics.h"
#include "views/frm_report_day_avg.h"

#include <algorithm>

namespace fenro {
namespace {

/// A report, and which boxes are open to typing for it. The grid fills the closed ones too.
struct ReportChoice {
    StatisticsKind kind;
    TextId caption;
    int tab;
    bool car_box;
    bool driver_box;
};

// These are also the page indexes of the tab widget, so the constructor must add the pages in this
// order.
constexpr int driver_tab = 0;
constexpr int car_tab = 1;

// Within a tab, the options stand in the order of these rows.
constexpr ReportChoice report_choices[] = {
    {ST_DRIVER_DAY, Text::DriverDailyStatus, driver_tab, false, true},
    {ST_DRIVER_TOTAL, Text::DriverTotalStatus, driver_tab, false, false},
    {ST_DAY_MARKS, Text::DailyMarksGraph, driver_tab, true, true},
    {ST_CAR_DAY, Text::CarDailyStatus, car_tab, true, false},
    {ST_CAR_TOTAL, Text::CarTotalStatus, car_tab, false, false},
    {ST_CAR_SPEED_RATE, Text::CarSpeedBandRate, car_tab, true, true},
};

// The kind must have a row in `report_choices`, as the found element is returned without a test
// for the end.
const ReportChoice& report_choice(int kind)
{
    return *std::ranges::find(report_choices, kind, &ReportChoice::kind);
}

/// The orders of the drivers' totals, two to a line.
constexpr struct SubOption {
    const char* name;
    TextId caption;
    // Nothing leaves the totals without a worst-first order, as for the average marks.
    std::optional<RecordField> worst_by;
} sub_options[] = {
    {"Option1", Text::Overspeed, RF_OVER_SPEED_MINUTES},    {"Option2", Text::QuickBrake, RF_BRAKINGS},
    {"Option3", Text::QuickAcceleration, RF_ACCELERATIONS}, {"Option4_0", Text::OverRotation, RF_OVER_REVVING},
    {"Option5", Text::LongOverspeed, RF_LONG_OVER_SPEEDS},  {"Option4_1", Text::AverageMarks, std::nullopt},
};

} // namespace

QString statistics_caption(StatisticsKind kind)
{
    return report_choice(kind).caption;
}

// `make_sub_options` fills `sub_options_` while the members are being initialised, so that group
// must stay declared before `sub_option_frame_`.
frmReport_Reference::frmReport_Reference(Program& app)
    : SelectionWindow(app, {"frmReport_Reference", "tdbtxt1", "tdbtxt2", 2}, Text::Statistics), tabs_(new QTabWidget),
      parity_(new ChoiceBox("Combo3", {"ALL", "짝수일", "홀수일"})), // in the order of DayParity
      sub_options_(new QButtonGroup(this)), sub_option_frame_(make_sub_options())
{
    fix_frame();
    tabs_->setObjectName("SSTab1");
    add_tab(driver_tab, Text::Driver);
    add_tab(car_tab, Text::Car);
    grid_->hideColumn(2); // a pair has no one date

    QLayout* inputs = form({
        {Text::RangeStartDate, begin_date_},
        {Text::RangeEndDate, end_date_},
        {Text::OutputTarget, output_},
        {Text::CarCode, car_code_},
        {Text::DriverCode, driver_code_},
        {Text::RouteNumber, route_},
        {"홀/짝일선택", parity_},
    });
    setLayout(column({
        {row({tabs_, group({}, column({inputs, stretch, sub_option_frame_})), {grid_, 1}}), 1},
        make_button_bar(),
    }));
    order_selection_tabs();
    prefer_size(900, 480);

    on(tabs_, &QTabWidget::currentChanged, &frmReport_Reference::SSTab1_Click);
    on(output_, &QComboBox::activated, &frmReport_Reference::Combo1_Click);
    // The first page became current before the signal was connected, so its options are set up by
    // hand here.
    SSTab1_Click();
}

// Putting an option into the page's layout makes the page its parent, by which `SSTab1_Click`
// tells the tabs apart.
void frmReport_Reference::add_tab(int tab, const QString& caption)
{
    auto* page = new QWidget;
    auto* options = new QVBoxLayout(page);
    options->setSpacing(24);
    for (const ReportChoice& choice : report_choices)
        if (choice.tab == tab)
            options->addWidget(make_option(choice.kind, choice.caption));
    options->addStretch();
    tabs_->addTab(page, caption);
}

QGroupBox* frmReport_Reference::make_sub_options()
{
    auto* options = new QGridLayout;
    for (int index = 0; const SubOption& sub_option : sub_options) {
        auto* option = option_button(sub_option.name, sub_option.caption);
        // The button's id is its index in `sub_options`, which `driver_totals` looks up again from
        // the checked id.
        sub_options_->addButton(option, index);
        // Index 3, for example, goes to row 1, column 1.
        options->addWidget(option, index / 2, index % 2);
        ++index;
    }
    QGroupBox* frame = group(Text::BadDriving, options);
    frame->setObjectName("Frame2");
    // The columns stay where they are when the frame comes and goes.
    QSizePolicy policy = frame->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    frame->setSizePolicy(policy);
    return frame;
}

void frmReport_Reference::set_up_for(int kind)
{
    const ReportChoice& choice = report_choice(kind);
    setWindowTitle(choice.caption);
    tabs_->setCurrentIndex(choice.tab);
    enable_input(car_code_, choice.car_box);
    enable_input(driver_code_, choice.driver_box);
    // The speed bands are only ever shown in a window, so their output box is closed; the daily
    // marks leave the box as it was.
    if (kind != ST_DAY_MARKS)
        enable_input(output_, kind != ST_CAR_SPEED_RATE);
    clear_sub_options();
    Combo1_Click();
}

// Greys the caption along with its box, finding it by its buddy; a label without that link keeps
// its state.
void frmReport_Reference::enable_input(QWidget* box, bool enabled)
{
    box->setEnabled(enabled);
    for (QLabel* caption : findChildren<QLabel*>())
        if (caption->buddy() == box)
            caption->setEnabled(enabled);
}

void frmReport_Reference::clear_sub_options()
{
    // An exclusive group refuses to uncheck its marked button, so exclusivity is lifted for the
    // loop. Afterwards the checked id is -1.
    sub_options_->setExclusive(false);
    for (QAbstractButton* option : sub_options_->buttons())
        option->setChecked(false);
    sub_options_->setExclusive(true);
}

// The options of both tabs are one group. Left alone, Tab would reach only the marked one, and the arrow keys would
// stray to the other tab.
void frmReport_Reference::SSTab1_Click()
{
    for (QRadioButton* option : tabs_->findChildren<QRadioButton*>()) {
        // The page that is not current is out of sight anyway, but its options must be hidden
        // themselves for the arrow keys to pass over them.
        option->setVisible(option->parentWidget() == tabs_->currentWidget());
        option->setFocusPolicy(Qt::StrongFocus);
    }
}

void frmReport_Reference::Combo1_Click()
{
    // A workbook ignores these orders, so they are offered only for driver totals shown in a
    // window. Hiding the frame keeps its mark.
    sub_option_frame_->setVisible(kind() == ST_DRIVER_TOTAL && !wants_workbook());
}

ReportNeeds frmReport_Reference::needs() const
{
    const bool lacks_car = car_code_->text().isEmpty();
    switch (kind()) {
    case ST_DRIVER_TOTAL:
    case ST_CAR_TOTAL:
        return {.car = false, .driver = false};
    case ST_DRIVER_DAY:
        return {.car = false, .code_request = Text::ChooseDriver};
    case ST_DAY_MARKS:
        // The car is optional here, so the request mentions it only while its box is empty.
        return {.car = false, .code_request = lacks_car ? Text::ChooseCarAndDriver : Text::ChooseDriver};
    case ST_CAR_DAY:
        return {.code_request = lacks_car ? Text::ChooseCar : Text::ChooseCarAndDriver};
    case ST_CAR_SPEED_RATE:
        break;
    }
    return {};
}

void frmReport_Reference::make_report(const ReportScope& scope)
{
    // The graph needs no print table, so this returns before anything is rebuilt.
    if (kind() == ST_DAY_MARKS) {
        open_daily_marks_graph(app_);
        return;
    }
    const StatisticsRequest request{kind(), scope, route_->currentText(), DayParity(parity_->currentIndex())};
    Busy busy;
    std::optional<RecordRows> rows;
    if (rebuild_statistics_table(app_.database(), request, app_.Obj_Config, busy.pumper(), rows))
        show_print_table(scope, *rows);
    else
        app_.dialogs().inform(is_total(kind()) && grid_->row_count() == 0 ? Text::NoRelevantData : Text::NoData);
}

// The tables take the rows of the print table with their figures as they were worked out: a figure is never read
// back from the text that shows it.
void frmReport_Reference::show_print_table(const ReportScope& scope, const RecordRows& rows)
{
    // The last branch is left to the speed bands, since the daily marks never get here. For them
    // `rows` is empty, because their rows go straight into the print table, and so they are read
    // back from the database.
    if (kind() == ST_DRIVER_DAY)
        show_table(scope, driver_day_table(rows.days()), Excel_Driver_Day);
    else if (kind() == ST_DRIVER_TOTAL)
        show_table(scope, driver_totals(rows), Excel_Driver_Total);
    else if (kind() == ST_CAR_DAY)
        show_table(scope, car_day_table(rows.days()), Excel_Car_Day);
    else if (kind() == ST_CAR_TOTAL)
        show_table(scope, car_total_table(rows.totals()), Excel_Car_Total);
    else
        show_speed_bands(scope, read_print_table(app_.database()));
}

StatisticsTable frmReport_Reference::driver_totals(const RecordRows& rows) const
{
    // -1 means that no order is marked, and a workbook is treated the same. A mark on "Option2"
    // gives 1 and so orders by `RF_BRAKINGS`.
    const int marked = wants_workbook() ? -1 : sub_options_->checkedId();
    const SubOption order = marked < 0 ? SubOption() : sub_options[marked];
    StatisticsTable table = driver_total_table(app_.database(), rows.totals(), order.worst_by);
    // With no mark, or with the average marks, the table is the same and carries no "Order" text.
    if (order.worst_by)
        table.data.values["Order"] = Text::WorstFirst.arg(order.caption);
    return table;
}

void frmReport_Reference::show_table(const ReportScope& scope, StatisticsTable table, SheetMaker make_sheet)
{
    // The sheet is made from the table and the scope alone; the values added below serve only the
    // report window.
    if (wants_workbook()) {
        Excel_Open(app_, make_sheet(scope, table));
        return;
    }
    table.data.values.insert(report_values(scope, app_.Obj_Config));
    table.data.values["Route"] = route_->currentText();
    // Index 0 is "ALL", which restricts nothing and is therefore left blank in the report.
    table.data.values["Parity"] = parity_->currentIndex() > 0 ? parity_->currentText() : QString();
    Report_Show(app_, std::move(table.layout), std::move(table.data));
}

// Takes the print table's rows as texts, unlike `show_table`, and replaces the title of the loaded
// layout with the caption used for the option.
void frmReport_Reference::show_speed_bands(const ReportScope& scope, const PrintRows& rows)
{
    ReportLayout layout = load_report_layout("speed_bands");
    layout.title = statistics_caption(ST_CAR_SPEED_RATE);
    Report_Show(app_, std::move(layout), speed_band_data(scope, app_.Obj_Config, rows));
}

} // namespace fenro
