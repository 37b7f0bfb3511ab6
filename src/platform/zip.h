#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Ordinary zip archives. Making and extracting throw a Failure when they cannot do all of their work, and then leave
// nothing behind. Both call `working` often.
namespace fenro {

/// Creates or replaces `archive` in one step. It holds `file` under its plain name.
void make_zip(const QString& archive, const QString& file, const QString& comment = {},
              const std::function<void()>& working = {});

/// Unpacks every file directly into `folder`, as `move_into` places it, and gives their paths in the archive's order.
/// An archive that would unpack to an absurd size is refused.
QStringList extract_zip(const QString& archive, const QString& folder, const std::function<void()>& working = {});

/// Empty when there is none, or the file is no archive.
QString zip_comment(const QString& archive);

} // namespace fenro
