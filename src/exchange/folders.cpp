#include "exchange/folders.h"

#include "cardio/period_export.h"
#include "platform/files.h"

#include <QDir>

#include <algorithm>

namespace fenro {

FileKind kind_of(const QString& path)
{
    const auto ends_in = [&](const QString& ending) {
        return path.endsWith(ending) || path.endsWith(ending.toUpper());
    };
    if (ends_in(".zip"))
        return FileKind::Archive;
    if (ends_in(".vkq"))
        return FileKind::DayFile;
    return ends_in("mdb") && !path.endsWith("exp.mdb") ? FileKind::ExportedDatabase : FileKind::Other;
}

QStringList waiting_files(const ProgramFolder& folder, const QString& name, FileKind kind)
{
    QStringList paths = list_files(folder.path(name));
    paths.removeIf([&](const QString& path) {
        return kind_of(path) != kind || (name == exp_folder && is_own_export(folder, path));
    });
    // Without its ending, "x.zip" comes before "x (2).zip".
    std::ranges::stable_sort(paths, {}, [](const QString& path) { return path.chopped(4); });
    return paths;
}

bool lies_in_exchange_folder(const ProgramFolder& folder, const QString& path)
{
    const QDir place = QFileInfo(path).dir();
    return place == QDir(folder.path(receive_folder)) || place == QDir(folder.path(exp_folder));
}

QString set_aside(const QString& path)
{
    const QFileInfo file(path);
    const QString failed = file.dir().filePath("failed");
    if (QFileInfo(failed).isFile()) // an archive may have held a file of that name
        replace_file(failed, unused_path(failed));
    make_folder(failed);
    return move_into(failed, file.fileName(), path);
}

} // namespace fenro
