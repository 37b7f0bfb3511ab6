/*
 * Opens the folder and puts an exclusive `flock` on that descriptor, which stays open until the
 * destructor closes it and so drops the lock.
 */
#include "platform/folder_lock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fenro {

FolderLock::~FolderLock()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool FolderLock::claim(const QString& folder)
{
    descriptor_ = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace fenro
