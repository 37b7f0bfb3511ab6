#include "platform/text.h"
#include "platform/widgets/theme.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    fenro::install_language(fenro::Language::English);
    fenro::apply_theme(application);
    return benchmark::RunSpecifiedBenchmarks() > 0 ? 0 : 1;
}
