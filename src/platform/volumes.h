#pragma once

#include <QStringList>

namespace fenro {

/// The root folders of the mounted removable volumes, sorted by name.
QStringList removable_volumes();

/// Whether a disk or partition, such as /dev/sdb1, is a USB stick, a memory card or another removable medium.
/// `block_devices` is the folder in which the kernel describes them.
bool is_removable_device(const QString& device, const QString& block_devices = "/sys/class/block");

} // namespace fenro
