#include "exchange/frm_output.h"
#include "exchange/monthly_file.h"
#include "exchange/site.h"
#include "exchange/transfer.h"
#include "platform/files.h"
#include "platform/secrets.h"
#include "support/controls.h"
#include "texts/exchange.h"
#include "texts/standard.h"

#include <QDir>
#include <QProcess>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Serves a folder on a free port, which it prints. A word in a file's name makes it misbehave. To the user "old" it is
/// a server that knows only the ANSI code page; to "stranger" one whose data connections come from another address, as
/// would a third party's that got to the offered port first.
constexpr const char* server_script = R"(
import os, sys, time
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import ActiveDTP, FTPHandler
from pyftpdlib.servers import FTPServer

class Files(AbstractedFS):
    def open(self, name, mode):
        if "refused" in name or "2402.SAM" in name:
            raise PermissionError(13, "")
        if "silent" in name:
            time.sleep(60)
        return super().open(name, mode)

    def getsize(self, name):
        return super().getsize(name) + ("cut" in os.path.basename(name))

    def remove(self, name):
        if "locked" in name:
            raise PermissionError(13, "")
        if "early" in name:
            open(name.replace("early", "late"), "w").close()
        super().remove(name)

class Connector(ActiveDTP):
    def connect_af_unspecified(self, address, source):
        stranger = self.cmd_channel.username == "stranger"
        return super().connect_af_unspecified(address, ("127.0.0.2", 0) if stranger else source)

class Handler(FTPHandler):
    active_dtp = Connector
    authorizer = DummyAuthorizer()
    abstracted_fs = Files
    auth_failed_timeout = 0.001

    def code_page(self):
        return "cp949" if self.username == "old" else "utf8"

    def decode(self, line):
        return line.decode(self.code_page(), "replace")

    def push_dtp_data(self, data, **options):
        if options["cmd"] == "NLST":
            data = data.decode().encode(self.code_page())
        super().push_dtp_data(data, **options)

    def ftp_FEAT(self, line):
        self.respond("502 Unknown command.") if self.username == "old" else super().ftp_FEAT(line)

for user in ("depot", "old", "stranger"):
    Handler.authorizer.add_user(user, "p@ss:word", sys.argv[1], perm="elrdw")
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
server.serve_forever()
)";

struct Transfer : SiteTest {
    void SetUp() override
    {
        make_folder(remote("한빛 운수_st"));
        server.setStandardErrorFile(QProcess::nullDevice());
        server.start(FENRO_PYTHON, {"-c", server_script, remote()});
        ASSERT_TRUE(server.waitForReadyRead());
        port = server.readLine().trimmed().toInt();
        give_account(app);
    }

    void TearDown() override { stop_server(); }

    void stop_server()
    {
        server.kill();
        server.waitForFinished();
    }

    void give_account(Program& site) const
    {
        site.service<TransferRules>().port = port;
        site.Obj_Config.S_CompanyCode = "12345678";
        site.Obj_Config.U_Name = "한빛 운수";
        site.Obj_Config.S_IP = "127.0.0.1";
        site.Obj_Config.S_User = "depot";
        site.Obj_Config.S_Password = seal_secret("p@ss:word", site.folder().key_file());
    }

    QString remote(const QString& name = {}) const { return scratch.filePath("server/" + name); }
    QString offered(const QString& name = {}) const { return remote("한빛 운수_st/" + name); }
    QStringList still_offered() const { return QDir(offered()).entryList(QDir::Files); }

    QStringList receive()
    {
        SSCommand12_Click(app);
        return messages();
    }

    QProcess server;
    int port = 0;
};

TEST_F(Transfer, CarriesAnExportToAnotherSiteRowForRow)
{
    Site sender;
    sender.add_sample_fleet();
    give_account(sender.app);
    replace_file(sender.export_days(1, 10), sender.path("new/3월.zip"));
    click(sender.open<frm_output>(), "Cmd_Save");
    EXPECT_THAT(sender.messages(), ElementsAre(Text::OperationSuccess));
    EXPECT_THAT(sender.files_in("new"), IsEmpty());

    replace_file(remote("3월.zip"), offered("3월.zip"));
    EXPECT_THAT(receive(), ElementsAre(Text::NewDataFound, Text::OperationSuccess));
    EXPECT_TRUE(period_rows() == sender.period_rows());
    EXPECT_TRUE(database.exists("SELECT 1 FROM D_D2 WHERE D_F5 <> ''"));
    EXPECT_THAT(still_offered(), IsEmpty());
    EXPECT_THAT(files_in("exp"), ElementsAre("exp.mdb"));
}

TEST_F(Transfer, ReceivesEachFileOnceAndOverwritesNothing)
{
    make_folder(offered("a folder"));
    EXPECT_THAT(receive(), ElementsAre("데이터가 없읍니다"));

    for (const char* name : {"early", "exp.mdb", "locked", "a\\..\\..\\out", "100% #1;type=a"})
        write_file(offered(name), "one\ntwo\r\n");
    receive();
    EXPECT_THAT(files_in("exp"),
                ElementsAre("100% #1;type=a", "early", "exp (2).mdb", "exp.mdb", "late", "locked", "out"));
    EXPECT_EQ(read_file(path("exp/100% #1;type=a")), "one\ntwo\r\n");
    EXPECT_THAT(still_offered(), ElementsAre("locked"));

    app.Obj_Config.U_Name = "unknown";
    EXPECT_THAT(receive(), ElementsAre("데이터가 없읍니다"));
}

TEST_F(Transfer, NamesAreAnsiOnAServerWithoutUtf8)
{
    app.Obj_Config.S_User = "old";
    write_file(path("new/똠방각하"), "sent");
    EXPECT_TRUE(Send_File(app, path("new/똠방각하")));
    EXPECT_THAT(list_files(remote()), ElementsAre(remote("똠방각하")));

    write_file(offered("운행 3월"), "received");
    receive();
    EXPECT_THAT(files_in("exp"), ElementsAre("exp.mdb", "운행 3월"));
    EXPECT_THAT(still_offered(), IsEmpty());
}

TEST_F(Transfer, ADownloadThatFailsLeavesTheFileOnTheServer)
{
    app.service<TransferRules>().patience = std::chrono::seconds(2);
    for (const char* name : {"cut.zip", "refused.zip", "silent.zip"}) {
        write_file(offered(name), "content");
        EXPECT_THAT(receive(), ElementsAre("연결실패")) << name;
        EXPECT_THAT(still_offered(), ElementsAre(name));
        EXPECT_THAT(files_in("exp"), ElementsAre("exp.mdb"));
        remove_file(offered(name));
    }
    stop_server();
    EXPECT_THAT(receive(), ElementsAre("연결실패"));
}

TEST_F(Transfer, NeedsACompanyCodeAServerAndItsPassword)
{
    const QString file = path("new/a");
    write_file(file, "content");
    write_file(offered("b"), "content");

    app.Obj_Config.S_Password.clear();
    EXPECT_FALSE(Send_File(app, file));
    EXPECT_EQ(app.status(StatusPanel::Activity), "Connect Extd Err: 530 530 Authentication failed.");

    give_account(app);
    for (const char* address : {"", "0.0.0.0"}) {
        app.Obj_Config.S_IP = address;
        EXPECT_FALSE(Send_File(app, file));
        EXPECT_THAT(receive(), ElementsAre(Text::SetServerAddress));
    }

    give_account(app);
    app.Obj_Config.S_CompanyCode = "00000000";
    EXPECT_FALSE(Send_File(app, file));
    Send_Data(app);
    EXPECT_THAT(receive(), ElementsAre(Text::NoCompanyCode, Text::NoCompanyCode, "연결실패", "데이터가 없읍니다"));
    EXPECT_THAT(still_offered(), ElementsAre("b"));
}

TEST_F(Transfer, AFileThatIsRefusedStaysAndTheOthersGo)
{
    for (const char* name : {"new/a", "new/refused", "new/z"})
        write_file(path(name), name);
    auto& window = open<frm_output>();
    click(window, "Cmd_Save");
    screenshot(window, "frm_output");

    EXPECT_THAT(messages(), ElementsAre(Text::FilesNotSent.arg("refused")));
    EXPECT_THAT(files_in("new"), ElementsAre("refused"));
    EXPECT_EQ(read_file(remote("z")), "new/z");
    EXPECT_EQ(control<ProgressBar>(window, "ProgressBar1").value(), 3);
    EXPECT_TRUE(app.status(StatusPanel::Activity).startsWith("File Transfer Extd Err: 550 "));
}

TEST_F(Transfer, SendsNothingOverADataConnectionFromAnotherAddress)
{
    write_file(path("new/a"), "a");
    app.Obj_Config.S_User = "stranger";
    click(open<frm_output>(), "Cmd_Save");
    EXPECT_THAT(messages(), ElementsAre(Text::FilesNotSent.arg("a")));
    EXPECT_THAT(files_in("new"), ElementsAre("a"));
    EXPECT_EQ(QFileInfo(remote("a")).size(), 0) << "the server may have opened the file, but nothing reached it";

    app.Obj_Config.S_User = "depot";
    click(open<frm_output>(), "Cmd_Save");
    EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess));
    EXPECT_EQ(read_file(remote("a")), "a");
}

TEST_F(Transfer, SendsTheMarkedMonthsUpToTheFirstRefusal)
{
    Send_Data(app);
    EXPECT_THAT(messages(), ElementsAre(Text::NoDataToTransfer));

    database.execute_script("INSERT INTO S_D16 VALUES ('2311', 0), ('2312', 1), ('2401', 1), ('2402', 1), ('2403', 1);"
                            "INSERT INTO D_D1 (D_F1, D_F4) VALUES (1, 231101), (2, 240101), (3, 240201), (4, 240301)");
    Send_Data(app);
    EXPECT_THAT(messages(),
                ElementsAre(Text::NoDrivingRecords, Text::DataTransferred, Text::FilesNotSent.arg("123456782402.SAM")));
    EXPECT_THAT(database.column("SELECT D_F1 FROM S_D16 WHERE D_F2 = 1"), ElementsAre("2312", "2402", "2403"));
    EXPECT_THAT(list_files(remote()), ElementsAre(remote("123456782401.SAM")));
}

using MonthlyFile = SiteTest;

TEST_F(MonthlyFile, HoldsAScrambledLineForEachDayInDateOrder)
{
    app.Obj_Config.S_CompanyCode = "01020304";
    // The pack day's figures are stored with blanks, and read past them: 5 long-driving minutes, 120, 2, 3, 99, and
    // 3000012345 engine revolutions, which outgrow a count.
    database.execute_script(
        "INSERT INTO D_D1 (D_F1, D_F4, D_F5, D_F7, D_F25, D_F24, D_F8, D_F17, D_F15, D_F12, D_F10, D_F11, D_F9, D_F14)"
        " VALUES (1, '240302', '0617', '1955', '33334444', '11FF2222', '4826', '0 5', '1 20', '0 2', '0001', '0 3',"
        " '30 00012345', '9 9');"
        "INSERT INTO D_D1 (D_F1, D_F4) VALUES (2, '240301'), (3, '240401'), (4, '/../01')");

    ASSERT_EQ(DB_To_File(app, "2403"), path("pack/010203042403.SAM"));
    const QByteArray hand_day = "7C6765 6464 6464 65666768" + QByteArray("64").repeated(21) + "\r\n";
    const QByteArray pack_day =
        "7C6766 6A75 779B 65666768 85859090 6F647A7A 64947E 6469 6578 66 65 67 8264657B91 C7\r\n";
    EXPECT_EQ(read_file(path("pack/010203042403.SAM")), QByteArray(hand_day + pack_day).replace(" ", ""));
    EXPECT_EQ(DB_To_File(app, "2402"), "");
    EXPECT_EQ(DB_To_File(app, "/../"), "");
}

TEST_F(MonthlyFile, HasNoLineOfADayWhoseDistanceIsNoNumber)
{
    app.Obj_Config.S_CompanyCode = "01020304";
    database.execute("INSERT INTO D_D1 (D_F1, D_F4, D_F8) VALUES (1, '240301', '12a4'), (2, '240302', ' 2000 ')");

    LoggedWarnings log;
    ASSERT_EQ(DB_To_File(app, "2403"), path("pack/010203042403.SAM"));
    const QByteArray padded_day = "7C6766 6464 6464 65666768" + QByteArray("64").repeated(8) + " 647864 " +
                                  QByteArray("64").repeated(10) + "\r\n";
    EXPECT_EQ(read_file(path("pack/010203042403.SAM")), QByteArray(padded_day).replace(" ", ""));
    const QStringList logged = log.take();
    EXPECT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged.value(0).endsWith("D_F8 of 1 is no number")) << logged.value(0);
}

} // namespace
} // namespace fenro
