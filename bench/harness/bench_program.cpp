/*
 * Builds the programs that the benchmarks run on. A fleet's database is made once and cached; each
 * program gets a copy of it in a temporary folder of its own, so what a benchmark writes does not
 * reach the cache. The large program is made at its first use and shared from then on, with the
 * changes that benchmarks make to its data.
 */
#include "harness/bench_program.h"

#include "common/child_windows.h"
#include "platform/files.h"
#include "tripdb/schema.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QStandardPaths>

#include <filesystem>

namespace fenro {
namespace {

QString cached_database(const sample::Fleet& fleet)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/fenro-bench";
    // A build of another schema version makes a database of its own.
    const QString path = cache + QString("/%1x%2-%3-v%4.mdb")
                                     .arg(fleet.cars)
                                     .arg(fleet.days)
                                     .arg(fleet.last_day.toString(Qt::ISODate))
                                     .arg(schema_version);
    if (!QFile::exists(path)) {
        make_folder(cache);
        const QTemporaryDir work(cache + "/work");
        const ProgramFolder folder(work.path());
        sample::create_fleet_folder(folder, fleet);
        // The file gets its final name only when it is complete, as its mere existence makes later
        // runs use it.
        replace_file(folder.database_file(), path);
    }
    return path;
}

Program start_in(const ProgramFolder& folder, const sample::Fleet& fleet, Dialogs& dialogs)
{
    folder.complete();
    create_period_database(folder.export_template());
    const QString copy = folder.path("db/copy");
    std::filesystem::copy_file(cached_database(fleet).toStdString(), copy.toStdString());
    replace_file(copy, folder.database_file()); // flushed now, and not by the first commit that is measured
    return Program(folder, open_trip_database(folder.database_file()), dialogs);
}

} // namespace

// `scratch` and `dialogs` are declared before `app`, so they exist when start_in uses them and
// they outlive the program.
BenchProgram::BenchProgram(const sample::Fleet& fleet) : app(start_in(ProgramFolder(scratch.path()), fleet, dialogs)) {}

void BenchProgram::show_area()
{
    app.windows().area()->resize(1130, 600);
    app.windows().area()->show();
}

void BenchProgram::expect_no_message(benchmark::State& state) const
{
    if (!dialogs.messages.isEmpty())
        state.SkipWithError(qPrintable(dialogs.messages.first()));
}

BenchProgram& large_program()
{
    static std::optional<BenchProgram> program;
    if (!program) {
        program.emplace().show_area();
        // Qt runs this while the application object is being destroyed; the static's own
        // destructor would run only after main has ended.
        qAddPostRoutine([] { program.reset(); }); // its windows must go before the application
    }
    return *program;
}

} // namespace fenro
