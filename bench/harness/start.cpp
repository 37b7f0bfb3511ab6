#include "harness/measuring.h"
#include "platform/text.h"
#include "platform/widgets/theme.h"

#include <QApplication>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    fenro::install_language(fenro::Language::English);
    fenro::apply_theme(application);

    fenro::TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    return table.all_met() ? EXIT_SUCCESS : EXIT_FAILURE;
}
