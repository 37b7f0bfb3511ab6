#pragma once

#include "analysis/analyses.h"
#include "analysis/selection_window.h"

namespace fenro {

/// The analysis window: the daily report or the graph of one day, or an event analysis of one car and driver.
class frmReport_Main final : public SelectionWindow {
public:
    explicit frmReport_Main(Program& app);

private:
    void set_up_for(int kind) override;
    ReportNeeds needs() const override;
    void make_report(const ReportScope& scope) override;

    QLayout* make_options();
    QLayout* make_inputs();
    void show_analysis(const EventAnalysis& analysis, const ReportScope& scope);
    void show_day();

    QWidget* output_caption_ = nullptr;
};

/// The caption of a report's option and of its navigation entry.
QString analysis_caption(AnalysisKind kind);

} // namespace fenro
