/*
 * Starts the program on a fresh folder and checks what it creates, with which permissions, what
 * makes it refuse to start, and how the first account is made and used. Each test goes through
 * Main_Start, which gives no program when it refuses and leaves its reason with the scripted
 * dialogs. A running program holds its folder, so the tests let go of one before they start the
 * next.
 */
#include "exchange/compaction.h"
#include "platform/database.h"
#include "platform/files.h"
#include "shell/frm_splash.h"
#include "shell/start_up.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "texts/shell.h"

#include <QTest>

#include <sys/stat.h>

namespace fenro {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct StartUp : testing::Test {
    std::unique_ptr<Program> start() { return Main_Start(folder, dialogs); }

    static void enter(frm_Splash& login, const QString& name, const QString& password)
    {
        login.show();
        type(login, "user_name", name);
        type(login, "password", password);
    }

    // Leaves an account "kim" with the password "비밀 1". The program ends with this function, so
    // the caller can start it again.
    void create_account()
    {
        const auto app = start();
        frm_Splash login(*app);
        enter(login, "kim", "비밀 1");
        // The repeated password differs first, which must give a message and keep the dialog open
        // for another try.
        type(login, "password_again", "비밀 2");
        click(login, "ok");
        EXPECT_THAT(dialogs.take_messages(), ElementsAre(Text::PasswordsDiffer));
        screenshot(login, "frm_Splash");

        type(login, "password_again", "비밀 1");
        QTest::keyClick(&control(login, "password_again"), Qt::Key_Return);
        EXPECT_EQ(login.result(), QDialog::Accepted);
    }

    // Declared before the folder, which takes its path from it, and so also removed after it.
    QTemporaryDir scratch;
    // "home" does not exist yet, so the first start has to make it.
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

    // The first program is still held by app, and that is why this start is refused.
    EXPECT_FALSE(start());
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(Text::AlreadyRunning.arg(folder.root())));
}

/// The permissions of a file or folder in octal, as "700".
QString mode_of(const QString& path)
{
    struct stat status {};
    // The mask drops the file type and keeps the permission bits. A path that cannot be read gives
    // "none", which matches no expected mode.
    return ::stat(QFile::encodeName(path), &status) == 0 ? QString::number(status.st_mode & 07777, 8) : "none";
}

TEST_F(StartUp, WhatTheFirstStartMakesOnlyItsOwnerCanRead)
{
    const auto app = start();
    ASSERT_TRUE(app);
    EXPECT_EQ(mode_of(folder.root()), "700");
    EXPECT_EQ(mode_of(folder.database_file()), "600");

    // SQLite gives the journal the database's permissions.
    Transaction transaction(app->database());
    app->database().execute("INSERT INTO S_D1 (D_F1) VALUES ('0001')");
    // Read while the transaction is open, since SQLite may remove the journal when it ends.
    EXPECT_EQ(mode_of(folder.database_file() + "-journal"), "600");
}

TEST_F(StartUp, AFolderOrDatabaseThatExistsKeepsItsPermissions)
{
    make_folder(folder.root());
    // 750 differs from the 700 of a folder the program makes itself, so a start that reset the
    // permissions would show.
    QFile::setPermissions(folder.root(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    auto app = start();
    EXPECT_EQ(mode_of(folder.root()), "750");
    EXPECT_EQ(mode_of(folder.database_file()), "600"); // made here, so private in any folder

    app.reset();
    // Gives the database 640 in place of 600, so that the copy's mode can only come from the
    // database and not from a default.
    QFile::setPermissions(folder.database_file(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    app = start();
    // 2000 cars give the copy some pages to write, so that there is a copy to look at while it
    // grows.
    app->database().execute_script("WITH RECURSIVE car(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM car WHERE n < 2000) "
                                   "INSERT INTO S_D1 (D_F1) SELECT n FROM car");
    // The compacted copy has the database's permissions from its first page on, and keeps them when it takes its place.
    QStringList copy_modes;
    CompactADODB(folder, [&] { copy_modes << mode_of(folder.path("db/Temp.mdb")); });
    // Each also holds for an empty list, so the first condition makes sure that the callback ran
    // at all.
    EXPECT_THAT(copy_modes, AllOf(Not(IsEmpty()), Each(QString("640"))));
    app.reset();
    app = start();
    ASSERT_TRUE(app);
    // The start has used up the copy; the mode below shows that its place was taken without a
    // change of permissions.
    EXPECT_FALSE(QFile::exists(waiting_copy(folder)));
    EXPECT_EQ(mode_of(folder.database_file()), "640");
    EXPECT_EQ(mode_of(folder.root()), "750");
}

TEST_F(StartUp, TheConfigurationFileIsCheckedAndNeverWritten)
{
    // A number of seven digits, one of eight characters that ends in a letter, and a sound number
    // without a server name.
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
        // A refused file must stay byte for byte as the user left it.
        EXPECT_EQ(read_file(folder.configuration_file()), c.content);
    }
    // Section and keys in another case, blanks around the equals sign and Windows line ends are
    // all accepted. The leading zero must survive, so the number is kept as text.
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
    // The damaged file is left untouched and not replaced by a new database.
    EXPECT_EQ(read_file(folder.database_file()), "years of records");

    // No folder can be made below a regular file, whatever the user's rights.
    EXPECT_FALSE(Main_Start(ProgramFolder(folder.database_file() + "/below a file"), dialogs));
    // With an empty argument only the fixed beginning of the text is compared, not the path or
    // reason after it.
    EXPECT_TRUE(dialogs.take_messages().join("").startsWith(Text::FolderNotWritable.arg("")));
}

TEST_F(StartUp, TheAccountOfTheFirstStartLogsInAtTheNext)
{
    create_account();
    // Both passwords typed in create_account begin with this word, so neither may be found in the
    // file as plain text.
    EXPECT_FALSE(read_file(folder.database_file()).contains("비밀"));

    const auto app = start();
    frm_Splash login(*app);
    enter(login, "kim", "비밀 1");
    // The account exists now, so name and password are enough and Return in the password box logs
    // in.
    QTest::keyClick(&control(login, "password"), Qt::Key_Return);
    EXPECT_EQ(login.result(), QDialog::Accepted);
}

TEST_F(StartUp, TheThirdFailedLoginEndsTheProgram)
{
    create_account();
    const auto app = start();
    frm_Splash login(*app);
    // A wrong password, an unknown name with the right password, and nothing at all each count as
    // a failure.
    for (const auto& [name, password] : {std::pair{"kim", "wrong"}, {"lee", "비밀 1"}, {"", ""}}) {
        enter(login, name, password);
        click(login, "ok");
    }
    // The first two failures leave the dialog open for another try; the third has its own message
    // and closes it as rejected.
    EXPECT_THAT(dialogs.take_messages(), ElementsAre(Text::WrongLogin, Text::WrongLogin, Text::LoginFailedThrice));
    EXPECT_FALSE(login.isVisible());
    EXPECT_EQ(login.result(), QDialog::Rejected);
}

} // namespace
} // namespace fenro
