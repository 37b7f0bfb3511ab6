#include "exchange/importing.h"

#include "common/child_windows.h"
#include "exchange/folders.h"
#include "exchange/frm_input.h"
#include "exchange/frm_pack_check.h"
#include "exchange/merge.h"
#include "exchange/record_file.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/widgets/progress.h"
#include "platform/zip.h"
#include "texts/exchange.h"
#include "texts/standard.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <algorithm>
#include <optional>

namespace fenro {
namespace {

constexpr int import_location = 1020;

/// The import's own messages and progress let window events through.
struct AutomaticImport {
    bool running = false;
};

/// Runs `work` on a file. When that fails the file is kept and named to the user, and the result is false.
bool try_file(Program& app, const QString& path, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const DiskFull&) {
        throw; // no fault of the file, which waits with all the others for the next import
    } catch (const std::exception& failure) {
        Error_Location(import_location, path + ": " + failure.what());
        QString kept = path;
        if (kind_of(path) != FileKind::Other && lies_in_exchange_folder(app.folder(), path))
            trap(import_location, [&] { kept = set_aside(path); });
        app.dialogs().alarm(Text::FileNotImported.arg(kept, failure.what()));
        return false;
    }
}

/// The paths of the archive's files in the exchange folder `name`; nothing after a failure.
std::optional<QStringList> unpack(Program& app, const QString& archive, const QString& name)
{
    std::optional<QStringList> files;
    try_file(app, archive, [&] {
        Busy busy;
        files = extract_zip(archive, app.folder().path(name), busy.pumper());
    });
    return files;
}

std::optional<QStringList> Zip_Extract_Receive(Program& app, const QString& archive)
{
    return unpack(app, archive, receive_folder);
}

std::optional<QStringList> Zip_Extract_Exp(Program& app, const QString& archive)
{
    return unpack(app, archive, exp_folder);
}

QStringList databases_among(QStringList paths)
{
    paths.removeIf([](const QString& path) { return kind_of(path) != FileKind::ExportedDatabase; });
    return paths;
}

void DB_Merge(Program& app, const QString& path)
{
    {
        auto& window = app.windows().show<frm_Pack_check>();
        const auto unload = qScopeGuard([&] { window.close(); });
        window.setWindowTitle("DB Loading...");
        window.parentWidget()->move(200, 200);
        window.ProgressBar1->setRange(1, merged_tables.size());
        Busy busy;
        merge_database(app.database(), path, [&](int tables_done) {
            window.ProgressBar1->setValue(tables_done);
            busy.pump();
        });
    }
    app.dialogs().say(Text::OperationSuccess);
}

void DB_Merge_Mdb(Program& app, const QString& path)
{
    Busy busy;
    merge_database(app.database(), path, [&](int) { busy.pump(); });
}

/// False when any of them failed.
bool merge_and_delete(Program& app, const QStringList& databases, void (*merge)(Program&, const QString&))
{
    bool all_merged = true;
    for (const QString& path : databases)
        if (try_file(app, path, [&] { merge(app, path); }))
            remove_file(path);
        else
            all_merged = false;
    return all_merged;
}

void import_receive_folder(Program& app)
{
    const QStringList archives = waiting_files(app.folder(), receive_folder, FileKind::Archive);
    if (archives.isEmpty() && waiting_files(app.folder(), receive_folder, FileKind::DayFile).isEmpty())
        return;
    app.dialogs().say(Text::NewDataFound);
    for (const QString& archive : archives)
        if (Zip_Extract_Receive(app, archive))
            remove_file(archive);
    app.windows().show<frm_input>().Cmd_Save_Click();
}

/// False when no archive waits; databases that lie there without one stay.
bool import_exp_folder(Program& app)
{
    const QStringList archives = waiting_files(app.folder(), exp_folder, FileKind::Archive);
    if (archives.isEmpty())
        return false;
    app.dialogs().say(Text::NewDataFound);
    merge_and_delete(app, waiting_files(app.folder(), exp_folder, FileKind::ExportedDatabase), DB_Merge);
    // An archive outlasts its merge, so that a run which is killed is taken up again at the next start.
    for (const QString& archive : archives)
        if (const auto files = Zip_Extract_Exp(app, archive)) {
            merge_and_delete(app, databases_among(*files), DB_Merge);
            remove_file(archive);
        }
    return true;
}

/// Says so when the chosen file is missing or empty.
bool has_content(Program& app, const QString& path)
{
    const QFileInfo file(path);
    if (file.isFile() && file.size() > 0)
        return true;
    app.dialogs().say(file.isFile() ? Text::NoRelevantData.str() : Text::NoSuchFile.str() + '\n' + path);
    return false;
}

} // namespace

void MDIForm_Activate(Program& app)
{
    bool& running = app.service<AutomaticImport>().running;
    if (running || Busy::active())
        return;
    const QScopedValueRollback guard(running, true);
    app.attempt(import_location, [&] { import_receive_folder(app); });
    app.attempt(import_location, [&] { import_exp_folder(app); });
}

void Exp_Merge(Program& app)
{
    const QScopedValueRollback guard(app.service<AutomaticImport>().running, true);
    if (!import_exp_folder(app) && !list_files(app.folder().path(exp_folder)).isEmpty())
        app.dialogs().say("데이터가 없읍니다");
}

void DB_Import_Zip(Program& app, const QString& archive)
{
    if (!has_content(app, archive))
        return;
    const QStringList waiting = waiting_files(app.folder(), exp_folder, FileKind::ExportedDatabase);
    const auto files = Zip_Extract_Exp(app, archive);
    if (!files)
        return;
    if (databases_among(*files).isEmpty()) { // some other archive of the user's
        std::ranges::for_each(*files, remove_file);
        return app.dialogs().say(Text::NoRelevantData);
    }

    const bool all_merged = merge_and_delete(app, waiting + databases_among(*files), DB_Merge_Mdb);
    // In an exchange folder it would be tried again, although what failed of it has been set aside.
    if (all_merged || lies_in_exchange_folder(app.folder(), archive))
        remove_file(archive);
    if (all_merged)
        app.dialogs().say(Text::OperationSuccess);
}

void DB_Import_Exp(Program& app, const QString& path)
{
    if (!has_content(app, path))
        return;
    RecordImport result;
    const auto read = [&] {
        Busy busy;
        result = import_record_file(app.database(), path, busy.pumper());
    };
    if (!try_file(app, path, read))
        return;
    if (result.cut)
        app.dialogs().warn(Text::RecordFileCut.arg(QString::number(result.records), path));
    else
        app.dialogs().say(Text::OperationSuccess);
}

} // namespace fenro
