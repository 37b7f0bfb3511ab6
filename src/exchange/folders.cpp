/*
 * Tells the files of the exchange folders apart by their endings, lists them in the order they are
 * to be worked through, and moves failed ones aside. The listing by kind only takes entries out of
 * the full listing, so both keep the same order.
 */
#include "exchange/folders.h"

#include "cardio/period_export.h"
#include "platform/files.h"

#include <QDir>
#include <QMultiMap>
#include <QRegularExpression>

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

QStringList waiting_files(const ProgramFolder& folder, const QString& name)
{
    // By name alone "x (2).vkq" would come before "x.vkq", and the earlier file be written over the later.
    const QRegularExpression repeat(R"( \((\d+)\)(?=\.\w+$))");
    // The key is the name without its repeat number, then that number: "x.vkq" gives ("x.vkq", 0)
    // and "x (2).vkq" gives ("x.vkq", 2). Compared as a number, 10 comes after 2. A multimap keeps
    // both files should two keys be equal.
    QMultiMap<std::pair<QString, int>, QString> ordered;
    for (const QString& path : list_files(folder.path(name)))
        ordered.insert({QString(path).remove(repeat), repeat.match(path).captured(1).toInt()}, path);
    return ordered.values();
}

QStringList waiting_files(const ProgramFolder& folder, const QString& name, FileKind kind)
{
    QStringList paths = waiting_files(folder, name);
    paths.removeIf([&](const QString& path) {
        return kind_of(path) != kind || (name == exp_folder && is_own_export(folder, path));
    });
    return paths;
}

bool lies_in_exchange_folder(const ProgramFolder& folder, const QString& path)
{
    // Only the folder itself counts, so a file already in its subfolder "failed" lies outside.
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
