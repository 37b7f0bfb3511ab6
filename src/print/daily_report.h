#pragma once

#include "common/program.h"
#include "graph/day_graph.h"
#include "platform/drawing/document.h"

#include <QDate>

#include <array>
#include <optional>
#include <vector>

// The daily operation report: a ruled form, and attachment pages for an operation list that the form cannot hold.
namespace fenro {

/// The daily form prints the first three texts: item, date, work done. The extended form prints all: request number,
/// allocation number, shipper, goods, section, quantity, fare.
using Maint_Record = std::array<QString, 7>;

/// The work information, as the window shows it.
struct WorkSummary {
    QString start_time;
    QString end_time;
    QString distance;
    QString maximum_speed;
};

struct DailyReport {
    /// It gives the graph, the working times, the serial numbers, the counts and the sensors' states.
    DayGraph graph;
    /// With the percentages of the consumables in its m_Maintenance.
    Cls_Report selection;
    /// Each row is printed with the texts it has. The via text is the first at even positions, the second at odd ones.
    std::vector<Segment_Record> Print_Rows;
    std::vector<Maint_Record> Maint_Rows;
    WorkSummary work;
    /// The one on the screen, which follows from the counts printed below it. The stored mark may be older than they.
    std::optional<int> mark;
    QString remark;
    /// The daily total under the list, km.
    QString total_distance;
    /// The totals of an attachment: the km of the driving segments, and of the others.
    double Empty_Distance = 0;
    double Loaded_Distance = 0;
};

/// What the extended form prints in place of the management number, the work information and the remark. Its
/// refuellings are the selection's m_C_Oil.
struct ExtendedEntries {
    QString branch;
    /// Numbers or empty texts, in the order of their headings.
    std::array<QString, 8> expenses;
};

/// "Good" when the sensor has delivered any samples for the day, else "Bad".
QString sensor_state(const QString& samples);

// These throw when an expense is not a number, or a list has entries below the last row of the form.
Printout daily_form(const DailyReport& report, const Cls_Config& config, QDate today);
Printout extended_form(const DailyReport& report, const ExtendedEntries& entries, const Cls_Config& config,
                       QDate today);

// These print the forms, and tell the user of a failure.
void Report_Drive_Day(Program& app, const DailyReport& report);
void Report_inspection_Day(Program& app, const DailyReport& report, const ExtendedEntries& entries);

} // namespace fenro
