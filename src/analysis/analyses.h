#pragma once

#include "analysis/print_table.h"
#include "analysis/report_scope.h"
#include "common/config.h"
#include "platform/report/report_table.h"
#include "platform/workbook.h"
#include "tripdb/records.h"

#include <functional>

namespace fenro {

/// The values of Program::Report_Kind that the analysis window offers.
enum AnalysisKind {
    RT_DAILY_REPORT = 0,
    RT_OPERATION = 2,
    RT_QUICK_BRAKE = 5,
    RT_OVER_SPEED = 6,
    RT_LONG_OVER = 7,
    RT_SPEED_RATE = 8,
    RT_QUICK_ACCEL = 9,
};

/// One of the five analyses of a period: what it reads, which rows it makes of that, and how they are shown.
struct EventAnalysis {
    AnalysisKind kind;

    /// The day rows that the analysis is made of, with a summary each: D_D2 or D_D3.
    const char* day_table;
    /// The text of `day_table` that the rows are made of when a day whose text is NULL has none, as a card day has
    /// neither long over-speed periods nor speed bands; null when every day gives its rows.
    const char* day_text;

    /// Null when a pack does not record what the analysis is about.
    PrintRows (*pack_rows)(const DayRecord&);
    PrintRows (*card_rows)(const DayRecord&);

    const char* layout;
    ReportData (*report_data)(const ReportScope&, const Cls_Config&, const PrintRows&);
    Workbook (*workbook)(const ReportScope&, const PrintRows&);
};

/// Null for the kinds that show one day in a window.
const EventAnalysis* find_event_analysis(int kind);

/// Adds the rows of the scope's days to the print table, in date order. A day without a summary or without a row of
/// the analysis's table gives none, and neither does a driver who is not registered. Nor does a day whose `day_text` is
/// NULL, which is logged. `working` is called for each day.
void Tmp_DB_Save(Database& database, const EventAnalysis& analysis, const ReportScope& scope, const Cls_Config& config,
                 const std::function<void()>& working);

} // namespace fenro
