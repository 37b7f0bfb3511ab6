/*
 * Reads, replaces, creates and looks up files, turning errors of Qt and of the system into
 * exceptions that carry the path. New content is prepared under another name and then renamed into
 * place, so readers of the target do not meet a partial file. Moves into a folder first reduce the
 * given name to a plain one, then search for a free path, then rename.
 */
#include "platform/files.h"

#include "platform/failure.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace fenro {
namespace {

Failure file_failure(const QString& path, const QString& reason)
{
    return Failure(path + ": " + reason);
}

/// Waits until the file, or the list of a folder's entries, is on the disk.
bool flush_to_disk(const QString& path)
{
    // Read-only access is enough for fsync(), and a folder cannot be opened in any other way.
    const int descriptor = ::open(QFile::encodeName(path), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool flushed = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return flushed;
}

QString folder_of(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

mode_t mode_of(QFileDevice::Permissions permissions)
{
    // Qt's flags and the system's mode bits have different values, hence the table: ReadOwner with
    // WriteOwner gives 0600.
    constexpr std::pair<QFileDevice::Permission, mode_t> bits[] = {
        {QFileDevice::ReadOwner, S_IRUSR}, {QFileDevice::WriteOwner, S_IWUSR}, {QFileDevice::ExeOwner, S_IXUSR},
        {QFileDevice::ReadGroup, S_IRGRP}, {QFileDevice::WriteGroup, S_IWGRP}, {QFileDevice::ExeGroup, S_IXGRP},
        {QFileDevice::ReadOther, S_IROTH}, {QFileDevice::WriteOther, S_IWOTH}, {QFileDevice::ExeOther, S_IXOTH}};
    mode_t mode = 0;
    for (const auto& [permission, bit] : bits)
        if (permissions.testFlag(permission))
            mode |= bit;
    return mode;
}

} // namespace

QByteArray read_file(const QString& path)
{
    QFile file(path);
    const QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // readAll() returns what it got before an error, so the error state is what tells a short read
    // from a complete one.
    if (!file.isOpen() || file.error() != QFile::NoError)
        throw file_failure(path, file.errorString());
    return content;
}

void write_file(const QString& path, const QByteArray& content)
{
    // QSaveFile puts its temporary file beside the target, so the folder has to exist first.
    make_folder(folder_of(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush() || !file.commit())
        throw file_failure(path, file.errorString());
}

void replace_file(const QString& from, const QString& to)
{
    // The content must reach the disk before the rename, or a crash could leave the new name on
    // incomplete data.
    if (!flush_to_disk(from) || ::rename(QFile::encodeName(from), QFile::encodeName(to)) != 0)
        throw file_failure(to, qt_error_string());
    flush_to_disk(folder_of(to)); // not every file system can flush a folder
}

void remove_file(const QString& path)
{
    QFile file(path);
    // A failed removal matters only if the file is still there.
    if (!file.remove() && file.exists())
        throw file_failure(path, file.errorString());
}

void make_folder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw file_failure(path, qt_error_string());
}

void make_private_folder(const QString& path)
{
    make_folder(folder_of(path));
    // The mode is given at creation, so the folder is at no moment open to others; parents made
    // above get ordinary permissions.
    if (::mkdir(QFile::encodeName(path), S_IRWXU) == 0)
        return;
    // Saved at once, since the isDir() check may overwrite errno.
    const int error = errno;
    if (error != EEXIST || !QFileInfo(path).isDir())
        throw file_failure(path, qt_error_string(error));
}

void create_empty_file(const QString& path, QFileDevice::Permissions permissions)
{
    // The mask of the process can only take permissions away; the file gets exactly its own once it is there.
    const mode_t mode = mode_of(permissions);
    // O_EXCL makes an existing path an error. With mode 0660 and a mask of 022, open() yields 0640
    // and fchmod() restores 0660.
    const int descriptor = ::open(QFile::encodeName(path), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    const bool created = descriptor >= 0 && ::fchmod(descriptor, mode) == 0;
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!created) {
        // An open descriptor proves that the file was made here; after EEXIST it is someone else's
        // and must stay.
        if (descriptor >= 0)
            ::unlink(QFile::encodeName(path));
        throw file_failure(path, qt_error_string(error));
    }
}

QStringList list_files(const QString& folder, const QString& ending)
{
    if (folder.isEmpty()) // QDir would take the working folder
        return {};
    QStringList paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        if (file.fileName().endsWith(ending, Qt::CaseInsensitive))
            paths << file.absoluteFilePath();
    return paths;
}

QString find_file(const QString& folder, const QString& name)
{
    // A name that ends in the wanted one and is equally long is the same name: "ab.txt" ends in
    // "b.txt" but has 6 characters, not 5.
    for (const QString& path : list_files(folder, name))
        if (QFileInfo(path).fileName().size() == name.size())
            return path;
    return {};
}

namespace {

/// The first free one of `path`, "name (2).ending", ... from the one numbered `number` on, which becomes its number.
/// The plain path counts as 1, or as 0.
QString first_unused_path(const QString& path, int& number)
{
    const QFileInfo file(path);
    // Only the last suffix counts, so "a.tar.gz" is followed by "a.tar (2).gz".
    const QString ending = file.suffix().isEmpty() ? QString() : '.' + file.suffix();
    const QString stem = path.chopped(ending.size());
    const auto candidate = [&] { return number < 2 ? path : stem + QString(" (%1)").arg(number) + ending; };
    while (QFileInfo::exists(candidate()))
        number = std::max(number, 1) + 1;
    return candidate();
}

} // namespace

QString unused_path(const QString& path)
{
    int number = 1;
    return first_unused_path(path, number);
}

QString move_into(const QString& folder, const QString& name, const QString& file)
{
    return FolderFilling(folder).move_into(name, file);
}

QString FolderFilling::move_into(const QString& name, const QString& file)
{
    // Both kinds of separator are cut, whatever the platform: "x\..\.profile" leaves ".profile",
    // which becomes "_profile" below, and an empty rest becomes "_".
    QString plain = name.section(QRegularExpression(R"([/\\])"), -1);
    plain.replace(QRegularExpression(R"(^\.|^$|[\x00-\x1f])"), "_");
    const QString wanted = folder_ + '/' + plain;
    // A new name enters the table as 0, and the reference lets the search store its result. Three
    // files named "a.txt" become "a.txt", "a (2).txt" and "a (3).txt", the third search starting
    // at 2.
    const QString path = first_unused_path(wanted, numbers_[wanted]);
    replace_file(file, path);
    return path;
}

QString File_Name_Only(const QString& path)
{
    // Without a separator both searches give -1, so the whole path is returned.
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}

} // namespace fenro
