#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QHash>
#include <QString>
#include <QStringList>

// Every operation here throws a Failure that names the file when it cannot do its work.
namespace fenro {

QByteArray read_file(const QString& path);

/// Creates or replaces the file in one step: after a crash it holds the old content or the new, never a mixture.
/// Missing folders are created.
void write_file(const QString& path, const QByteArray& content);

/// Puts `from` in the place of `to` in one durable step. Both lie on one file system.
void replace_file(const QString& from, const QString& to);

/// A file that does not exist counts as removed.
void remove_file(const QString& path);

void make_folder(const QString& path);

/// As `make_folder`, but when the folder itself is made here only its owner may enter it. One that exists keeps its
/// permissions.
void make_private_folder(const QString& path);

/// Creates an empty file that bears `permissions` from its first moment, for a database to be filled: nobody else can
/// read it before its content arrives. Throws when the path exists.
void create_empty_file(const QString& path, QFileDevice::Permissions permissions);

/// The full paths of the files in `folder` whose names end in `ending`, whatever the letter case, sorted by name.
QStringList list_files(const QString& folder, const QString& ending = {});

/// The full path of the file `name` in `folder`, whatever its letter case; empty when there is none.
QString find_file(const QString& folder, const QString& name);

/// `path` when it is free, else the first free one of "name (2).ending", "name (3).ending", ...
QString unused_path(const QString& path);

/// Moves `file` into `folder`, on the same file system, and gives its new path. `name` may come from outside: whatever
/// it says, the file lands directly in that folder, is not hidden, and overwrites nothing.
QString move_into(const QString& folder, const QString& name, const QString& file);

/// Moves many files into one folder as `move_into` does. Each that shares its name with an earlier one looks for a free
/// path after the one that the earlier one took, so that an archive of many files of one name takes no quadratic time.
class FolderFilling {
public:
    explicit FolderFilling(const QString& folder) : folder_(folder) {}

    QString move_into(const QString& name, const QString& file);

private:
    QString folder_;
    /// For each plain path, the number of the one that its last file took.
    QHash<QString, int> numbers_;
};

/// What follows the last separator of a path.
QString File_Name_Only(const QString& path);

} // namespace fenro
