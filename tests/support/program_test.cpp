/*
 * Builds a program in a scratch folder for a test, shows the area of its child windows, fills its
 * database and makes writes fail on demand.
 */
#include "support/program_test.h"

#include "sample/sample_fleet.h"
#include "tripdb/schema.h"

#include <QMdiArea>
#include <QTest>

namespace fenro {
namespace {

Program start_in(const ProgramFolder& folder, Dialogs& dialogs)
{
    folder.complete();
    create_period_database(folder.export_template());
    return Program(folder, open_trip_database(folder.database_file()), dialogs);
}

} // namespace

// Members are built in the order of their declaration, so the folder and the dialogs exist before
// `app`, and `app` before the reference to its database.
TestProgram::TestProgram()
    : app(start_in(ProgramFolder(scratch.filePath("program")), dialogs)), database(app.database())
{
}

void TestProgram::show_area()
{
    QMdiArea* area = app.windows().area();
    if (area->isVisible())
        return;
    area->resize(1130, 600);
    area->show();
    area->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(area));
}

void TestProgram::add_sample_fleet()
{
    sample::fill_fleet(database);
    app.Obj_Config.load_settings(database);
}

void TestProgram::break_writes_to(const QString& table)
{
    // Temporary triggers belong to this connection; another one on the same file can still write.
    for (const char* action : {"INSERT", "UPDATE", "DELETE"})
        database.execute_script(
            QString("CREATE TEMP TRIGGER no_%1_%2 BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'broken'); END")
                .arg(action, table));
}

} // namespace fenro
