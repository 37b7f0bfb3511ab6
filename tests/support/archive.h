#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace fenro {

using ZipEntries = std::vector<std::pair<QString, QByteArray>>;

/// Writes an archive with another library than the program's.
void write_archive(const QString& path, const ZipEntries& entries);

} // namespace fenro
