#pragma once

#include "common/program.h"
#include "graph/day_graph.h"
#include "graph/marks_trend.h"
#include "graph/second_graph.h"
#include "platform/drawing/document.h"

#include <QDateTime>

// The printouts of the graph windows. Each is one landscape page: title, header line, graph and a table of values.
namespace fenro {

/// What a graph window shows, besides the graph itself.
struct GraphPage {
    /// The logical scale of the window's picture, which the page takes over. It does not change with the window's size.
    QSizeF scale;
    Cls_Report selection;
    /// The texts of the value boxes, by the numbers of graph_boxes.h.
    QStringList values;
    /// The x of the cursor.
    std::optional<double> Line_Base;
    QDateTime printed = QDateTime::currentDateTime();
};

Printout operation_page(const GraphPage& page, const DayGraph& graph, const Zoom& zoom, const Cls_Config& config);
Printout second_page(const GraphPage& page, const SecondGraph& graph, const Zoom& zoom, const Cls_Config& config);
/// `event` is 1 to 4.
Printout braking_page(const GraphPage& page, const DayRecord& day, int event, const Cls_Config& config);
// These two take their figures from the trend, so that table and graph always agree.
Printout average_marks_page(const GraphPage& page, const MarksTrend& trend, const Cls_Config& config);
Printout daily_marks_page(const GraphPage& page, const MarksTrend& trend, const Cls_Config& config);

// These print the pages, and tell the user of a failure.
void Report_Operation(Program& app, const GraphPage& page, const DayGraph& graph, const Zoom& zoom);
void Report_Operation_360(Program& app, const GraphPage& page, const SecondGraph& graph, const Zoom& zoom);
void Report_Quick_Brake(Program& app, const GraphPage& page, const DayRecord& day, int event);
/// Of the selection's period.
void Report_Avg_Day_G(Program& app, const GraphPage& page);
/// Of the selection's driver and period, whose days are scored anew.
void Report_Day_AVG_G(Program& app, const GraphPage& page);

} // namespace fenro
