/*
 * Drives a program's child windows, its settings and its workbook export, and checks what each
 * leaves behind. The probe windows append their life-cycle steps to one string list that belongs
 * to the program, not to a window, so a probe's last entry can still be read once it has closed.
 * Error texts and file paths are checked through the messages that the fixture collects.
 */
#include "support/program_test.h"

#include "common/excel.h"
#include "platform/failure.h"
#include "platform/files.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Notes its steps in a list that the test reads.
template <char name>
class Probe : public ChildWindow {
public:
    explicit Probe(Program& app) : ChildWindow(app, QChar(name), {})
    {
        on_click(button, [] { throw Failure("disk on fire"); });
    }

    QPushButton* button = new QPushButton(this);

private:
    void note(const char* step) { app_.service<QStringList>() << name + QString(step); }
    void Form_Load() override { note(" load"); }
    void Form_Activate() override { note(" activate"); }
    void Form_Unload() override { note(" unload"); }
};

struct ChildWindowsTest : ProgramTest {
    // Reading empties the list, so each check sees just the steps since the previous call.
    QStringList steps() { return std::exchange(app.service<QStringList>(), {}); }
};

TEST_F(ChildWindowsTest, LoadOnceAndActivateWheneverTheyComeToTheFront)
{
    auto& a = open<Probe<'a'>>();
    // Loading alone does not bring the window to the front, hence "b load" without "b activate";
    // the later open activates it and does not load it again.
    app.windows().load<Probe<'b'>>();
    EXPECT_THAT(steps(), ElementsAre("a load", "a activate", "b load"));

    auto& b = open<Probe<'b'>>();
    EXPECT_EQ(&open<Probe<'a'>>(), &a);
    EXPECT_THAT(steps(), ElementsAre("b activate", "a activate"));

    a.close();
    EXPECT_EQ(app.windows().find<Probe<'a'>>(), nullptr);
    EXPECT_EQ(app.windows().active(), &b);
    // The order of the closing window's unload and its neighbour's activation is left open.
    EXPECT_THAT(steps(), testing::UnorderedElementsAre("a unload", "b activate"));
}

TEST_F(ChildWindowsTest, ADialogClosingIsNoActivation)
{
    open<Probe<'a'>>();
    // Drops "a load" and "a activate", which would otherwise fail the empty check at the end.
    steps();
    QWidget dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.close();
    app.windows().area()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.windows().area()));
    EXPECT_THAT(steps(), ElementsAre());
}

TEST_F(ChildWindowsTest, AFailingHandlerIsToldAndEndsNothing)
{
    open<Probe<'a'>>().button->click();
    EXPECT_THAT(messages().join("").toStdString(), HasSubstr("disk on fire"));
}

TEST_F(ProgramTest, SettingsWithoutAValueKeepTheirDefaults)
{
    database.execute("UPDATE S_D14 SET D_F1 = '한빛', D_F10 = '', D_F15 = 1, D_F17 = NULL, D_F21 = ' '");
    // The expected 70 and 300 come from this row, whose date lies far ahead so that it is the
    // newest.
    database.execute("INSERT INTO S_D10 (D_F1, D_F4, D_F15) VALUES ('20990101', 70, 300)");
    Cls_Config config;
    config.load_settings(database);
    config.load_criteria(database);

    EXPECT_EQ(config.U_Name, "한빛");
    EXPECT_EQ(config.S_IP, "");
    EXPECT_TRUE(config.C_RPM);
    EXPECT_EQ(config.Graph_Max_Speed, 180);
    EXPECT_EQ(config.NonDrive_Minutes, 10);
    EXPECT_EQ(config.criteria().standard_speed, 70);
    EXPECT_EQ(config.criteria().lowest_graph_mark, 300);
}

TEST_F(ProgramTest, AWorkbookOverwritesNothingAndItsPathIsToldWhenNothingOpensIt)
{
    const Workbook workbook({.name = "list", .columns = {{"Code"}}});
    EXPECT_TRUE(Excel_Open(app, workbook));
    EXPECT_THAT(messages(), ElementsAre());

    dialogs.opens_documents = false;
    // The same workbook is written a second time, so the name "list" is taken and the new file
    // becomes "list (2)"; the result stays true although nothing opens it.
    EXPECT_TRUE(Excel_Open(app, workbook));
    EXPECT_THAT(messages().join("").toStdString(), EndsWith("report/list (2).xlsx"));
    EXPECT_EQ(list_files(app.folder().path("report")).size(), 2);
}

} // namespace
} // namespace fenro
