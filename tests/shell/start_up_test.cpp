#include "platform/files.h"
#include "shell/frm_splash.h"
#include "shell/start_up.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "texts/shell.h"

#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;

struct StartUp : testing::Test {
    std::unique_ptr<Program> start() { return Main_Start(folder, dialogs); }

    static void enter(frm_Splash& login, const QString& name, const QString& password)
    {
        login.show();
        type(login, "user_name", name);
        type(login, "password", password);
    }

    void create_account()
    {
        const auto app = start();
        frm_Splash login(*app);
        enter(login, "kim", "비밀 1");
        type(login, "password_again", "비밀 2");
        click(login, "ok");
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(Text::PasswordsDiffer));
        screenshot(login, "frm_Splash");

        type(login, "password_again", "비밀 1");
        QTest::keyClick(&control(login, "password_again"), Qt::Key_Return);
        EXPECT_EQ(login.result(), QDialog::Accepted);
    }

    QTemporaryDir scratch;
    ProgramFolder folder{scratch.filePath("home")};
    ScriptedDialogs dialogs;
};

TEST_F(StartUp, TheFirstStartCreatesTheProgramFolderAndASecondRunIsRefused)
{
    const auto app = start();
    ASSERT_TRUE(app);
    for (const char* name : {"FENRO.INI", "db/fenro.mdb", "exp/exp.mdb", "Dat", "new", "recieve", "qdx", "report"})
        EXPECT_TRUE(QFile::exists(folder.path(name))) << name;
    EXPECT_EQ(app->criteria().standard_marks, 1000);

    EXPECT_FALSE(start());
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(Text::AlreadyRunning.arg(folder.root())));
}

TEST_F(StartUp, TheConfigurationFileIsCheckedAndNeverWritten)
{
    const struct {
        QByteArray content;
        TextId message;
    } cases[] = {{"[MAIN]\nMAIN SERVER=FENRO\nMAIN NUMBER=1234567\n", Text::BadCompanyCode},
                 {"[MAIN]\nMAIN SERVER=FENRO\nMAIN NUMBER=1234567x\n", Text::BadCompanyCode},
                 {"[MAIN]\nMAIN SERVER=\nMAIN NUMBER=12345678\n", Text::NoDataSource}};
    for (const auto& c : cases) {
        write_file(folder.configuration_file(), c.content);
        EXPECT_FALSE(start());
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(c.message.arg(folder.configuration_file())));
        EXPECT_EQ(read_file(folder.configuration_file()), c.content);
    }
    write_file(folder.configuration_file(), "[Main]\r\nMain Server = FENRO\r\nMAIN NUMBER = 01234567\r\n");
    const auto app = start();
    ASSERT_TRUE(app);
    EXPECT_EQ(app->Obj_Config.S_CompanyCode, "01234567");
}

TEST_F(StartUp, ADamagedDatabaseOrAnUnusableFolderIsNamed)
{
    write_file(folder.database_file(), "years of records");
    EXPECT_FALSE(start());
    EXPECT_TRUE(dialogs.take_messages().join("").contains(folder.database_file() + " is damaged"));
    EXPECT_EQ(read_file(folder.database_file()), "years of records");

    EXPECT_FALSE(Main_Start(ProgramFolder(folder.database_file() + "/below a file"), dialogs));
    EXPECT_TRUE(dialogs.take_messages().join("").startsWith(Text::FolderNotWritable.arg("")));
}

TEST_F(StartUp, TheAccountOfTheFirstStartLogsInAtTheNext)
{
    create_account();
    EXPECT_FALSE(read_file(folder.database_file()).contains("비밀"));

    const auto app = start();
    frm_Splash login(*app);
    enter(login, "kim", "비밀 1");
    QTest::keyClick(&control(login, "password"), Qt::Key_Return);
    EXPECT_EQ(login.result(), QDialog::Accepted);
}

TEST_F(StartUp, TheThirdFailedLoginEndsTheProgram)
{
    create_account();
    const auto app = start();
    frm_Splash login(*app);
    for (const auto& [name, password] : {std::pair{"kim", "wrong"}, {"lee", "비밀 1"}, {"", ""}}) {
        enter(login, name, password);
        click(login, "ok");
    }
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(Text::WrongLogin, Text::WrongLogin, Text::LoginFailedThrice));
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Rejected);
}

} // namespace
} // namespace fenro
