/*
 * Brings the program up in a fixed order: claim the folder, check the configuration, swap in a
 * compacted database that is waiting, then open the database. A step that fails throws, and
 * Main_Start() turns the Failure into an alarm and a null result, so its caller has only the
 * pointer to test.
 */
#include "shell/start_up.h"

#include "common/numbers.h"
#include "exchange/compaction.h"
#include "platform/failure.h"
#include "platform/folder_lock.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/progress.h"
#include "texts/exchange.h"
#include "texts/shell.h"
#include "tripdb/schema.h"

#include <QFile>

namespace fenro {
namespace {

// Each step throws a Failure whose description is the message for the user.

void claim_folder(const ProgramFolder& folder, FolderLock& lock)
{
    // Tested after the try block, so that the message about a second run is not wrapped in the one
    // about an unwritable folder.
    bool claimed = false;
    try {
        folder.complete();
        claimed = lock.claim(folder.root());
        // Only the run that holds the claim creates a missing template.
        if (claimed && !QFile::exists(folder.export_template()))
            create_period_database(folder.export_template());
    } catch (const Failure& failure) {
        throw Failure(Text::FolderNotWritable.arg(failure.what()));
    }
    // A second run would import the same waiting files, and could replace the database under the first.
    if (!claimed)
        throw Failure(Text::AlreadyRunning.arg(folder.root()));
}

QString checked_company_code(const ProgramFolder& folder)
{
    const QString code = folder.configured("MAIN", "MAIN NUMBER");
    // Exactly eight digits: "01234567" passes, "1234567" and "1234567A" do not.
    if (code.size() != 8 || !is_digits(code))
        throw Failure(Text::BadCompanyCode.arg(folder.configuration_file()));
    if (folder.configured("MAIN", "MAIN SERVER").isEmpty())
        throw Failure(Text::NoDataSource.arg(folder.configuration_file()));
    return code;
}

/// False when the waiting copy was dropped.
bool swap_under_notice(const ProgramFolder& folder)
{
    const std::unique_ptr<QLabel> notice(
        label("compaction_notice", "DB 최적화 완료 중입니다. 잠시만 기다려 주십시요!"));
    notice->setWindowFlags(Qt::SplashScreen);
    notice->setMargin(30);
    notice->show();
    Busy busy;
    // The main event loop is not running yet, so pending events are handled here to get the notice
    // painted before the swap.
    busy.pump();
    return swap_in_waiting_copy(folder, busy.pumper());
}

std::unique_ptr<Program> open_program(const ProgramFolder& folder, Dialogs& dialogs)
{
    try {
        // The swap has to come before the database is opened. Without a waiting copy no notice
        // appears, and a dropped copy is only reported: opening goes on.
        if (QFile::exists(waiting_copy(folder)) && !swap_under_notice(folder))
            dialogs.inform(Text::CompactedCopyDropped);
        return std::make_unique<Program>(folder, open_trip_database(folder.database_file()), dialogs);
    } catch (const Failure& failure) {
        throw Failure(Text::DatabaseUnusable.arg(folder.database_file(), failure.what()));
    }
}

} // namespace

std::unique_ptr<Program> Main_Start(const ProgramFolder& folder, Dialogs& dialogs)
{
    try {
        FolderLock lock;
        claim_folder(folder, lock);
        const QString company_code = checked_company_code(folder);

        std::unique_ptr<Program> app = open_program(folder, dialogs);
        app->Obj_Config.S_CompanyCode = company_code;
        // Handed over last, so the claim passes to the program and does not end with this
        // function.
        app->service<FolderLock>().swap(lock);
        return app;
    } catch (const Failure& failure) {
        Error_Location(1001, failure.what());
        dialogs.alarm(failure.what());
        return nullptr;
    }
}

} // namespace fenro
