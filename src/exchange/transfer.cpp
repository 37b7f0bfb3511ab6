/*
 * Sends files to the FTP server of the settings, and fetches exported databases and records from
 * it for merging. Sending goes through upload, which connects anew for each file; Send_Data has
 * each marked month written to a file and clears its mark only once that file has gone. Receiving
 * runs up to two passes of one Download object into the exp folder, then hands over to Exp_Merge.
 * The entry points check the company code before they connect.
 */
#include "exchange/transfer.h"

#include "exchange/folders.h"
#include "exchange/importing.h"
#include "exchange/monthly_file.h"
#include "platform/files.h"
#include "platform/ftp.h"
#include "platform/widgets/progress.h"
#include "texts/exchange.h"
#include "texts/standard.h"
#include "tripdb/upload_months.h"

#include <QFile>
#include <QScopeGuard>

#include <optional>

namespace fenro {
namespace {

constexpr int transfer_location = 1163;
constexpr const char* connection_failed = "연결실패";

enum class Upload { Done, NoServer, NoConnection, Failed };

bool has_company_code(const Cls_Config& config)
{
    return config.S_CompanyCode != "00000000";
}

/// Nothing when none is set. The address that the settings start with would reach this very machine.
std::optional<FtpServer> configured_server(Program& app)
{
    const QString address = app.Obj_Config.S_IP.trimmed();
    if (address.isEmpty() || address == "0.0.0.0")
        return std::nullopt;
    const TransferRules& rules = app.service<TransferRules>();
    return FtpServer{address, rules.port, app.Obj_Config.S_User, app.transfer_password(), rules.patience};
}

/// Puts the server's answer, when it gave one, into the status bar.
void Ftp_Error_Note(Program& app, const Failure& failure, const QString& operation)
{
    Error_Location(transfer_location, operation + ": " + failure.what());
    if (const auto* refusal = dynamic_cast<const FtpRefusal*>(&failure))
        app.Status_Text(QString("%1 Extd Err: %2 %3").arg(operation, QString::number(refusal->code), refusal->what()));
}

Upload upload(Program& app, const QString& path)
{
    const std::optional<FtpServer> server = configured_server(app);
    if (!server) {
        app.dialogs().alarm(Text::SetServerAddress, Text::ConfigurationError);
        return Upload::NoServer;
    }

    Busy busy;
    // Stays empty until the constructor has succeeded, so the catch can tell a failed connect from
    // a failed transfer. Declared after `busy`, whose pumper it is given, it is destroyed first.
    std::optional<FtpConnection> connection;
    try {
        connection.emplace(*server, FtpConnection::Mode::Active, busy.pumper());
        connection->upload(path, connection->encoded(File_Name_Only(path)));
        return Upload::Done;
    } catch (const Failure& failure) {
        Ftp_Error_Note(app, failure, connection ? Text::FileTransfer.str() : "Connect");
        return connection ? Upload::Failed : Upload::NoConnection;
    }
}

/// False when the later months are not to be tried.
bool send_month(Program& app, const QString& month)
{
    const QString path = DB_To_File(app, month);
    if (path.isEmpty()) {
        app.dialogs().alarm(Text::NoDrivingRecords);
        return true;
    }

    const Upload outcome = upload(app, path);
    if (outcome == Upload::Done) {
        mark_month_uploaded(app.database(), month);
        app.dialogs().alarm(Text::DataTransferred);
    } else if (outcome != Upload::NoServer) {
        app.dialogs().alarm(Text::FilesNotSent.arg(File_Name_Only(path)));
    }
    // The next month opens a connection of its own, so it still gets its try after one that could
    // not connect. A failed transfer or a missing address ends the run, and the months not sent
    // keep their marks.
    return outcome == Upload::Done || outcome == Upload::NoConnection;
}

/// The downloads of one receive.
class Download {
public:
    enum class Outcome { Fetched, NothingThere, NoConnection, Failed };

    Download(Program& app, FtpServer server) : app_(app), server_(std::move(server)) {}

    /// Fetches what the remote folder holds now, on a new connection.
    Outcome pass()
    {
        Busy busy;
        std::optional<FtpConnection> connection;
        bool found = false;
        // The connection lives outside the lambda, so that after a failure it still shows whether
        // connecting succeeded. A failure midway gives Failed even if files were fetched before
        // it; those stay in the exp folder.
        const bool completed = trap(transfer_location, [&] {
            connection.emplace(server_, FtpConnection::Mode::Passive, busy.pumper());
            const QByteArray folder = '/' + connection->encoded(app_.Obj_Config.U_Name + "_st");
            // The |= calls fetch for each name that is not skipped, where a short-circuiting ||
            // would stop after the first file. Sub-folders and skipped names alone count as
            // NothingThere.
            for (const QByteArray& name : connection->list(folder))
                if (!undeletable_.contains(name))
                    found |= fetch(*connection, folder + '/' + name, name);
        });
        if (!completed)
            return connection ? Outcome::Failed : Outcome::NoConnection;
        return found ? Outcome::Fetched : Outcome::NothingThere;
    }

private:
    /// False for a sub-folder. The file appears under its name, and leaves the server, only when it is here whole.
    bool fetch(FtpConnection& connection, const QByteArray& remote_path, const QByteArray& name)
    {
        const QString folder = app_.folder().path(exp_folder);
        const QString unfinished = folder + "/.download";
        const auto clear_up = qScopeGuard([&] { QFile::remove(unfinished); });
        try {
            connection.download(remote_path, unfinished);
        } catch (const FtpRefusal&) {
            // A listed name may be a sub-folder. That is asked only after the server has refused
            // the download, so plain files need no extra request; any other refusal goes on to end
            // the pass.
            if (connection.is_folder(remote_path))
                return false;
            throw;
        }
        // The file gets its name here before the server's copy is deleted. A failed deletion does
        // not undo the fetch: the name is remembered, so that the second pass does not bring the
        // file again.
        move_into(folder, connection.decoded(name), unfinished);
        if (!trap(transfer_location, [&] { connection.remove(remote_path); }))
            undeletable_ << name;
        return true;
    }

    Program& app_;
    FtpServer server_;
    /// The second pass need not fetch these again.
    QByteArrayList undeletable_;
};

/// False when the receive ends without the merge.
bool download_all(Program& app, const FtpServer& server)
{
    using enum Download::Outcome;
    app.Status_Text({});
    Download download(app, server);
    if (const auto first = download.pass(); first != Fetched) {
        app.dialogs().say(first == NothingThere ? "데이터가 없읍니다" : connection_failed);
        return false;
    }
    // For what has arrived meanwhile.
    const auto second = download.pass();
    if (second == NoConnection || second == Failed)
        app.dialogs().say(connection_failed);
    // The first pass has brought files by now, so they are merged even if the second finds nothing
    // or cannot connect. Only a failure after connecting withholds the merge.
    return second != Failed;
}

} // namespace

bool Send_File(Program& app, const QString& path)
{
    if (has_company_code(app.Obj_Config))
        return upload(app, path) == Upload::Done;
    app.dialogs().alarm(Text::NoCompanyCode);
    return false;
}

void Send_Data(Program& app)
{
    if (!has_company_code(app.Obj_Config))
        return app.dialogs().alarm(Text::NoCompanyCode);
    app.attempt(transfer_location, [&] {
        const QStringList months = months_to_upload(app.database());
        if (months.isEmpty())
            app.dialogs().alarm(Text::NoDataToTransfer);
        for (const QString& month : months)
            if (!send_month(app, month))
                break;
    });
}

void SSCommand12_Click(Program& app)
{
    if (!has_company_code(app.Obj_Config)) {
        app.dialogs().say(connection_failed);
        // Without a company code nothing is fetched, but what already waits in the exp folder is
        // still merged.
        return Exp_Merge(app);
    }
    if (const std::optional<FtpServer> server = configured_server(app); !server)
        app.Status_Text(Text::SetServerAddress);
    else if (download_all(app, *server))
        Exp_Merge(app);
}

} // namespace fenro
