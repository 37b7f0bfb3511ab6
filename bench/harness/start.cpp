#include "harness/measuring.h"
#include "platform/database.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/widgets/theme.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    // As the program does, before anything opens a database. Without it, the figures would not be the program's.
    try {
        fenro::start_sqlite();
    } catch (const fenro::Failure& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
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
