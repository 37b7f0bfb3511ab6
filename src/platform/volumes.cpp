#include "platform/volumes.h"

#include <QDir>
#include <QStorageInfo>

namespace fenro {
namespace {

QByteArray attribute(const QDir& disk, const QString& name)
{
    QFile file(disk.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

} // namespace

QStringList removable_volumes()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isReady() && !volume.isRoot() && is_removable_device(QFile::decodeName(volume.device())))
            roots << volume.rootPath();
    roots.sort();
    return roots;
}

bool is_removable_device(const QString& device, const QString& block_devices)
{
    // A mount may name its device through a link, such as /dev/disk/by-label/CARD.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    const QString description = QFileInfo(block_devices + '/' + name).canonicalFilePath();
    if (!device.startsWith('/') || name.isEmpty() || description.isEmpty())
        return false;

    QDir disk(description);
    if (disk.exists("partition"))
        disk.cdUp();
    // Many USB sticks, and the cards in built-in slots, do not call themselves removable.
    return attribute(disk, "removable") == "1" || description.contains("/usb") ||
           attribute(disk, "device/type") == "SD";
}

} // namespace fenro
