/*
 * Draws the parts of the daily and the extended form that are the same every day, and the column
 * of bars for the consumables. Tables hold the rules and captions, each marked with the forms it
 * belongs to, and draw_blank_form goes through them with includes as the filter. Positions are
 * column stops and row lines, which FormSheet turns into points on the page. Rules and bars are
 * drawn at once, but texts given to put or put_in only queue up in the sheet and appear when its
 * settle runs.
 */
#include "print/blank_form.h"

#include "common/numbers.h"
#include "texts/standard.h"

#include <algorithm>

namespace fenro {
namespace {

using enum Form;

struct Across {
    Form forms;
    Cell lines;
};

struct Down {
    Form forms;
    double stop;
    int top;
    int bottom;
};

struct Caption {
    Form forms;
    Cell cell;
    TextId text;
};

// clang-format off
constexpr Across rules_across[] = {
    {Daily, {0, 2, 0, 6}},     {Extended, {0, 1, 0, 5}},   {Extended, {2, 2, 1, 5}}, {Both, {0, 1, 14, 18}},
    {Both, {3, 3, 0, 9}},      {Both, {3, 3, 10, 18}},
    {Both, {4, 4, 1, 8}},      {Daily, {4, 4, 10, 18}},    {Extended, {4, 4, 12, 18}},
    {Both, {5, 19, 0, 9}},     {Both, {5, 16, 10, 18}},    {Extended, {17, 18, 10, 18}}, {Both, {19, 19, 10, 18}},
};

constexpr Down rules_down[] = {
    // The head.
    {Both, 0, 0, 3},       {Daily, 2, 0, 3},       {Daily, 4, 0, 3},       {Daily, 6, 0, 3},
    {Extended, 1, 0, 3},   {Extended, 3, 0, 3},    {Extended, 5, 0, 3},
    {Both, 14, 0, 3},      {Both, 15, 0, 3},       {Both, 16, 0, 3},       {Both, 17, 0, 3},      {Both, 18, 0, 3},
    // The operation list.
    {Both, 0, 3, 19},      {Both, 1, 3, 18},       {Both, 2, 4, 18},       {Both, 3, 4, 18},      {Both, 4, 4, 19},
    {Both, 5, 3, 19},      {Both, 6, 4, 19},       {Both, 7, 4, 19},       {Both, 8, 3, 19},      {Both, 9, 3, 19},
    // The maintenance or allocation list.
    {Both, 10, 3, 19},     {Both, 18, 3, 19},      {Daily, 13, 3, 10},     {Daily, 15, 3, 10},
    {Extended, 11, 3, 10}, {Extended, 12, 3, 10},
    {Extended, 14, 4, 10}, {Extended, 15, 4, 10},  {Extended, 16, 4, 10},  {Extended, 17, 4, 10},
    // The working hours, and the work information or the refuellings.
    {Both, 12, 11, 15},    {Both, 13, 10, 15},
    {Daily, 14.25, 11, 15}, {Daily, 15.5, 11, 15}, {Daily, 16.75, 11, 15},
    {Extended, 15, 11, 15}, {Extended, 16, 11, 15}, {Extended, 17, 11, 15},
    // The expenses.
    {Extended, 11, 16, 19}, {Extended, 12, 16, 18}, {Extended, 13, 16, 19}, {Extended, 14, 16, 19},
    {Extended, 15, 16, 19}, {Extended, 16, 16, 19}, {Extended, 17, 16, 19},
};
// clang-format on

constexpr Caption captions[] = {
    {Daily, in_row(1, 0, 2), Text::CarCode},
    {Daily, in_row(1, 2, 4), Text::DriverNameAndCode},
    {Daily, in_row(1, 4, 6), Text::ManagementNumber},
    {Extended, in_row(1, 0, 1), Text::Branch},
    {Extended, in_row(1, 1, 3), Text::CarCode},
    {Extended, in_row(1, 3, 5), Text::DriverNameAndCode},
    {Both, in_row(1, 14, 15), Text::PersonInCharge},
    {Both, in_row(1, 15, 16), Text::SectionChief},
    {Both, in_row(1, 16, 17), Text::DeputyManager},
    {Both, in_row(1, 17, 18), Text::BranchHead},

    {Both, in_row(4, 0, 1), Text::Operation},
    {Both, in_row(4, 1, 5), Text::OperatingStatus},
    {Both, in_row(4, 5, 8), Text::DrivingDistance},
    {Both, {3, 5, 8, 9}, Text::Remarks},
    {Both, in_row(5, 0, 1), Text::Via},
    {Both, in_row(5, 1, 2), Text::SegmentStartTime},
    {Both, in_row(5, 2, 3), Text::SegmentEndTime},
    {Both, in_row(5, 3, 4), Text::Details},
    {Both, in_row(5, 4, 5), Text::Duration},
    {Both, in_row(5, 5, 6), Text::EmptyKm},
    {Both, in_row(5, 6, 7), Text::LoadedKm},
    {Both, in_row(5, 7, 8), Text::TonKm},
    {Both, in_row(19, 0, 4), Text::DailyTotal},

    {Daily, in_row(4, 10, 12.9), Text::EquipmentName},
    {Daily, in_row(4, 13, 15), Text::Date},
    {Daily, in_row(4, 15, 17.9), Text::MaintenanceDetails},
    {Extended, in_row(4, 10, 11), Text::Dispatch},
    {Extended, {3, 5, 11, 12}, Text::DispatchNumber},
    {Extended, in_row(4, 12, 18), Text::Cargo},
    {Extended, in_row(5, 10, 11), Text::RequestNumber},
    {Extended, in_row(5, 12, 14), Text::Shipper},
    {Extended, in_row(5, 14, 15), Text::Goods},
    {Extended, in_row(5, 15, 16), Text::TransportSection},
    {Extended, in_row(5, 16, 17), Text::TonsOrQuantity},
    {Extended, in_row(5, 17, 18), Text::Fare},

    {Both, in_row(11, 10, 13), Text::WorkingHours},
    {Both, in_row(12, 10, 12), Text::OperatingHours},
    {Both, in_row(13, 10, 12), Text::NonOperatingHours},
    {Both, in_row(14, 10, 12), Text::Total},
    {Daily, in_row(11, 13, 18), Text::WorkInformation},
    {Daily, in_row(12, 13.05, 14.25), Text::StartTime},
    {Daily, in_row(12, 14.3, 15.5), Text::EndTime},
    {Daily, in_row(12, 15.55, 16.75), Text::OperatingDistance},
    {Daily, in_row(12, 16.75, 17.95), Text::MaximumSpeed},
    {Extended, in_row(11, 13, 18), Text::FuelConsumed},
    {Extended, in_row(12, 13, 15), Text::GasStation},
    {Extended, in_row(12, 15, 16), Text::RefuelQuantity},
    {Extended, in_row(12, 16, 17), Text::RefuelTime},
    {Extended, in_row(12, 17, 18), Text::LitresPerTonKm},

    {Daily, in_row(16, 10, 18), Text::Remarks},
    {Extended, in_row(16, 10, 18), Text::OtherAndTransportExpenses},
    {Extended, in_row(17, 10, 11), Text::AmountPaid},
    {Extended, in_row(17, 11, 12), Text::LodgingExpense},
    {Extended, in_row(17, 12, 13), Text::RoadExpense},
    {Extended, in_row(17, 13, 14), Text::FoodExpense},
    {Extended, in_row(17, 14, 15), Text::LashingExpense},
    {Extended, in_row(17, 15, 16), Text::TripAllowance},
    {Extended, in_row(17, 16, 17), Text::Toll},
    {Extended, in_row(17, 17, 18), Text::Others},
    {Extended, in_row(19, 10, 11), Text::Subtotal},
};

// Both forms draw the same percentage in a row, but some rows bear another name on the extended
// form.
struct ConsumableNames {
    TextId daily;
    TextId extended;
};

// The position ties name, percentage and row together: entry n belongs to percentage n and stands
// in row 20 + n. Entry 4 is row 24, the oil filter on the daily form and the ignition wiring on
// the extended one. The last entry falls in row 30, where the ruling ends, so a longer table needs
// more ruled rows.
constexpr ConsumableNames consumable_names[] = {
    {Text::EngineOil, Text::EngineOil},
    {Text::TransmissionOil, Text::TransmissionOil},
    {Text::BrakeOil, Text::BrakeOil},
    {Text::ClutchOil, Text::ClutchOil},
    {Text::OilFilter, Text::IgnitionWiring},
    {Text::LightOilFilter, Text::IgnitionWiring},
    {Text::TrFilter, Text::IgnitionPlug},
    {Text::AirFilter, Text::BrakeLining},
    {Text::DifferentialOil, Text::TimingBelt},
    {Text::HandleOil, Text::ExternalBelt},
    {Text::Tire, Text::Tire},
};

// The stops of an empty bar and of a full one. An overdue item's bar runs left on the same scale, as far as the edge
// of the column.
constexpr double column_start = 16;
constexpr double bar_start = 17.4;
constexpr double bar_end = 18;

// Meant to be asked with Daily or Extended. With Both as `form` it would pick the shared entries
// alone.
bool includes(Form forms, Form form)
{
    return forms == Both || forms == form;
}

/// In the middle of the page, in the gap between the boxes of the head. Where the boxes to its left would cut into
/// it, it is moved right just clear of them; only a title wider than the whole gap is set smaller.
void draw_title(FormSheet& sheet, Form form)
{
    const QString title = Text::DailyOperationReport;
    const Font font = serif(20);
    Surface& surface = sheet.surface();
    const double gap = surface.text_width(" ", serif(8));
    // The boxes on the left of the head end at stop 6 on the daily form and at stop 5 on the
    // extended one, and the signature boxes begin at stop 14 on both.
    const double from = sheet.point(form == Daily ? 6 : 5, 0).x() + gap;
    const double to = sheet.point(14, 0).x() - gap;
    const double width = surface.text_width(title, font);
    const double bottom = sheet.point(0, 2).y();
    if (width > to - from) {
        // This only queues the title, and settle shrinks it if it would run into something. The
        // branch below draws at once in full size, and settle then treats the title as an obstacle
        // for queued texts.
        sheet.put_in({QPointF(from, sheet.point(0, 0).y()), QPointF(to, bottom)}, title, font, {0.5, 1});
        return;
    }
    // With room from 350 to 700 and a title 300 wide, a centred left edge of 300 becomes 350, and
    // one of 450 becomes 400. The title is no wider than the room here, so the outer min cannot
    // push it left of `from`.
    const double left = std::min(std::max((surface.scale_width() - width) / 2, from), to - width);
    surface.text({left, bottom}, title, font, {0, 1});
}

/// An overdue item's bar is pale inside, so that the name over it can be read.
void draw_bar(FormSheet& sheet, int row, const QString& percentage)
{
    constexpr Colour dark_blue = 0xC00000;
    constexpr Colour pale_blue = 0xFFD8C8;
    // The copy is needed because remove changes the string it is called on. A text that is no
    // number gives no bar, while the name in its row is still printed.
    const std::optional<double> percent = to_number(QString(percentage).remove('%'));
    if (!percent)
        return;
    // 90% ends at 17.4 + 0.9 * 0.6 = 17.94, and -50% at 17.1, left of the start. Anything over
    // 100% stops at 18, and anything below about -233% at 16.
    const double end = std::clamp(bar_start + *percent / 100 * (bar_end - bar_start), column_start, bar_end);
    const QPointF top = sheet.point(bar_start, row - 2.0 / 3);
    const QPointF bottom = sheet.point(end, row - 1.0 / 3);
    *percent < 0 ? sheet.surface().box(top, bottom, {dark_blue}, {pale_blue})
                 : sheet.surface().filled_box(top, bottom, dark_blue);
}

void draw_bar_scale(FormSheet& sheet, Form form)
{
    const auto below = [](double left, double right) { return Cell{30.03, 30.85, left, right}; };
    const Font font = serif(6.5);
    sheet.put(below(bar_start - 0.2, bar_start + 0.2), "0%", font);
    sheet.put(below(bar_start + 0.15, bar_end), "100%", font, anchor::middle_right);
    sheet.put(below(16.15, 17.25), form == Daily ? Text::ConsumptionQuantity.str() : "장비소모잔량", font);
}

} // namespace

// Call it before the day's own texts are put: settle works through the queue in order, so the
// captions take their places first.
void draw_blank_form(FormSheet& sheet, Form form)
{
    draw_title(sheet, form);
    for (const Across& rule : rules_across)
        if (includes(rule.forms, form))
            sheet.rule_across(rule.lines);
    for (const Down& rule : rules_down)
        if (includes(rule.forms, form))
            sheet.rule_down(rule.stop, rule.top, rule.bottom);
    for (const Caption& caption : captions)
        if (includes(caption.forms, form))
            sheet.put(caption.cell, caption.text);
}

void draw_consumables(FormSheet& sheet, Form form, const QStringList& percentages)
{
    sheet.rule_across({20, 30, 16, bar_end});
    for (const double stop : {column_start, bar_start, bar_end})
        sheet.rule_down(stop, 19, 30);
    // Marks 50%, at stop 17.7. Settle counts only solid rules as obstacles, so a text may cross
    // this one.
    sheet.rule_down((bar_start + bar_end) / 2, 19, 30, {.style = LineStyle::Dotted});

    for (int item = 0; item < std::ssize(consumable_names); ++item) {
        const ConsumableNames& names = consumable_names[item];
        // The bar is drawn now and the name is queued, so the name ends up on top of an overdue
        // bar. For an item past the end of the list, value gives an empty text instead of failing.
        draw_bar(sheet, 20 + item, percentages.value(item));
        sheet.put(in_row(20 + item, 16, bar_start), form == Daily ? names.daily : names.extended, serif(7));
    }
    draw_bar_scale(sheet, form);
}

} // namespace fenro
