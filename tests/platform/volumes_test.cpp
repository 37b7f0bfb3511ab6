/*
 * Builds a small imitation of Linux's device folders and checks which partitions count as
 * removable.
 */
#include "platform/files.h"
#include "platform/volumes.h"
#include "support/testing.h"

#include <QTemporaryDir>

namespace fenro {
namespace {

TEST(Volumes, SticksAndCardsAreRemovableAndBuiltInDisksAreNot)
{
    // The disk's own flag is enough for sdb. sdc has the flag 0 but sits on a USB path, and for
    // mmcblk devices the type decides: SD is a card, MMC is built in.
    const struct {
        const char* partition;
        const char* disk;
        const char* removable;
        const char* type;
        bool expected;
    } cases[] = {
        {"sda1", "pci/ata1/block/sda", "0\n", "0\n", false},
        {"sdb1", "pci/ata2/block/sdb", "1\n", "0\n", true},
        {"sdc1", "pci/usb2/2-1/block/sdc", "0\n", "0\n", true},
        {"mmcblk0p1", "pci/mmc0/block/mmcblk0", "0\n", "MMC\n", false},
        {"mmcblk1p1", "pci/mmc1/block/mmcblk1", "0\n", "SD\n", true},
    };
    const QTemporaryDir root;
    const QString block_devices = root.filePath("block");
    make_folder(block_devices);
    for (const auto& c : cases) {
        const QString disk = root.filePath(c.disk);
        const QString device = root.filePath("dev/") + c.partition;
        write_file(disk + "/removable", c.removable);
        write_file(disk + "/device/type", c.type);
        write_file(disk + '/' + c.partition + "/partition", "1\n");
        write_file(device, {});
        // The link leads from the partition's name to its real folder; the USB part of the path
        // and the disk's files are found that way.
        QFile::link(disk + '/' + c.partition, block_devices + '/' + c.partition);
        EXPECT_EQ(is_removable_device(device, block_devices), c.expected) << c.partition;
    }
    // A network share has no block device, even if its name ends like one.
    EXPECT_FALSE(is_removable_device("server:/export/sdb1", block_devices));
}

} // namespace
} // namespace fenro
