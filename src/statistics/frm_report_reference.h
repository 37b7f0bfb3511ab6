#pragma once

#include "analysis/selection_window.h"
#include "platform/widgets/progress.h"
#include "platform/workbook.h"
#include "statistics/statistics_build.h"
#include "statistics/statistics_tables.h"

#include <QGroupBox>
#include <QTabWidget>

namespace fenro {

/// The statistics window: the days or the totals of drivers and cars, a driver's marks, and a car's speed bands.
class frmReport_Reference final : public SelectionWindow {
public:
    explicit frmReport_Reference(Program& app);

private:
    using SheetMaker = Workbook (*)(const ReportScope&, const StatisticsTable&);

    void set_up_for(int kind) override;
    ReportNeeds needs() const override;
    void make_report(const ReportScope& scope) override;

    void SSTab1_Click();
    void Combo1_Click();

    void add_tab(int tab, const QString& caption);
    QGroupBox* make_sub_options();
    void clear_sub_options();
    void enable_input(QWidget* box, bool enabled);

    StatisticsKind kind() const { return static_cast<StatisticsKind>(marked_kind()); }
    void show_print_table(const ReportScope& scope, const RecordRows& rows);
    StatisticsTable driver_totals(const RecordRows& rows) const;
    void show_table(const ReportScope& scope, StatisticsTable table, SheetMaker make_sheet);
    void show_speed_bands(const ReportScope& scope, const PrintRows& rows);

    QTabWidget* const tabs_;
    ChoiceBox* const parity_;
    QButtonGroup* const sub_options_;
    QGroupBox* const sub_option_frame_;
};

/// The caption of a report's option and of its navigation entry, and its title.
QString statistics_caption(StatisticsKind kind);

} // namespace fenro
