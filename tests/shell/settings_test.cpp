/*
 * Saves the configuration through its window and checks what is stored and what comes into force.
 * One test reopens the folder and database with a second program, as after a restart; the other
 * has one value refused and the next fail while being stored.
 */
#include "main_window_test.h"
#include "platform/files.h"
#include "shell/account.h"
#include "texts/shell.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::ElementsAre;

struct Settings : MainWindowTest {
    Settings() { set_account(app.Obj_Config, "kim", "secret", "secret"); }
};

TEST_F(Settings, AreFoundAgainAfterARestartAndKeepTheirSecrets)
{
    ChildWindow& window = navigate(Text::Configuration);
    type(window, "firm_name", "한빛운수");
    type(window, "server_password", "ftp-secret");
    // Kept in tenths, so 6 is found again as 60.
    type(window, "rpm_lines", "6");
    click(window, "rpm_sensor");
    click(window, "save");
    EXPECT_EQ(text_of(window, "server_password"), "");
    EXPECT_EQ(text_of(main_window, "StatusBar1_2"), "한빛운수");
    // An empty password box must leave the stored password as it is, which the reopened program
    // confirms below.
    click(window, "save"); // with the password boxes empty
    EXPECT_THAT(messages(), ElementsAre(Text::Saved, Text::Saved));
    screenshot(main_window, "MDIForm_Main");

    const Program next(app.folder(), std::make_unique<Database>(database.path()), dialogs);
    EXPECT_EQ(next.Obj_Config.U_Name, "한빛운수");
    EXPECT_TRUE(next.Obj_Config.C_RPM);
    EXPECT_EQ(next.Obj_Config.Rpm_Line_Count_X10, 60);
    EXPECT_TRUE(login_matches(next.Obj_Config, "kim", "secret"));
    EXPECT_EQ(next.transfer_password(), "ftp-secret");
    // Both passwords contain this word, so one search covers the login and the transfer password.
    EXPECT_FALSE(read_file(database.path()).contains("secret"));
}

TEST_F(Settings, ThatAreRefusedOrCannotBeStoredDoNotComeIntoForce)
{
    ChildWindow& window = navigate(Text::Configuration);
    type(window, "max_speed", "0");
    click(window, "save");

    type(window, "max_speed", "120");
    // 120 is a valid speed, so this time the save gets past the check and fails at the table.
    break_writes_to("S_D14");
    click(window, "save");

    EXPECT_THAT(messages(), ElementsAre(Text::NoInputValue, Text::SaveFailed));
    // Still the value from before, neither 0 nor 120.
    EXPECT_EQ(app.Obj_Config.Graph_Max_Speed, 180);
}

} // namespace
} // namespace fenro
