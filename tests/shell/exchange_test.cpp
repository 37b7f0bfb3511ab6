/*
 * Tests what happens around the exchange of data: the import when the main window becomes active,
 * the status bar with a long reply, and the compacted copy that the next start swaps in. The
 * window tests go through activate, which waits for the window system and then for the work the
 * program has put off. The compaction test shows no window and starts the program several times on
 * one folder.
 */
#include "exchange/compaction.h"
#include "platform/files.h"
#include "shell/main_window_test.h"
#include "shell/start_up.h"
#include "texts/exchange.h"
#include "texts/standard.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Lets everything run that has been put off to the next turn of the event loop.
void run_pending_work()
{
    bool reached = false;
    // A timer of zero fires from the event loop, so the flag is set only after control has gone
    // back to it.
    QTimer::singleShot(0, [&] { reached = true; });
    while (!reached)
        QApplication::processEvents();
}

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    // A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));
    run_pending_work();
}

using Activation = MainWindowTest;

TEST_F(Activation, ImportsWhatWaitsButNotWhenAnOwnDialogCloses)
{
    activate(main_window);
    // Written before the dialog opens, so an import on the dialog's closing would find it and
    // leave a message.
    write_file(app.folder().path("recieve/a.vkq"), "no day");
    {
        QDialog dialog(&main_window);
        dialog.setModal(true);
        activate(dialog);
    }
    activate(main_window);
    EXPECT_THAT(messages(), IsEmpty());

    // Has no parent, unlike the dialog, so coming back from it counts as a return to the program.
    QWidget elsewhere;
    activate(elsewhere);
    activate(main_window);
    EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound, testing::_));
}

TEST_F(MainWindowTest, ALongReplyInTheStatusBarDoesNotWidenIt)
{
    const int width = main_window.width();
    app.Status_Text(QString("550 refused ").repeated(100));
    run_pending_work();
    EXPECT_EQ(main_window.width(), width);
}

TEST(WaitingCopy, IsSwappedInAtTheStartUnlessTheDatabaseHasChanged)
{
    const QTemporaryDir scratch;
    const ProgramFolder folder(scratch.path());
    ScriptedDialogs dialogs;
    const auto pages = [](Program& app) { return app.database().value("PRAGMA page_count")->toInt(); };

    auto app = Main_Start(folder, dialogs);
    CompactADODB(folder);
    // Changes the database after the copy was made, which makes the copy stale. The deleted blob
    // also leaves free pages in the file for the second compaction to remove.
    app->database().execute_script("INSERT INTO D_D7 VALUES (1, zeroblob(500000)); DELETE FROM D_D7");
    const int pages_before = pages(*app);
    // The first program must be gone before the next start, which is refused while another runs on
    // the folder.
    app.reset();
    app = Main_Start(folder, dialogs);
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(Text::CompactedCopyDropped));

    CompactADODB(folder);
    app.reset();
    app = Main_Start(folder, dialogs);
    EXPECT_THAT(dialogs.take_messages(), IsEmpty());
    // Fewer pages show that the copy really took the database's place.
    EXPECT_LT(pages(*app), pages_before);
}

} // namespace
} // namespace fenro
