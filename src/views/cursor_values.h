#pragma once

#include "graph/day_graph.h"

#include <QTime>

// What the graph windows read out at their cursors.
namespace fenro {

/// In km; empty when the day's distance is no number.
QString day_distance_text(const DayGraph& graph);

/// The km driven up to that minute; from the end of the day on, the day's own figure.
QString distance_text_at(const DayGraph& graph, int minute);

/// The time of day of a second of the record. The stop need not be a valid time: its digits are carried over.
QTime time_of(const SecondRecord& record, int second);

} // namespace fenro
