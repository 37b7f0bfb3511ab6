#include "faults/disk_faults.h"

#include <QFileInfo>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>

namespace fenro {
namespace {

/// The calls of the C library have no other way to it.
thread_local DiskWatch* watch = nullptr;

bool admit(const char* path)
{
    return !watch || watch->admit(QFileInfo(path).absolutePath(), false);
}

bool admit(int descriptor, bool is_write = false)
{
    return !watch || watch->admit(QFile::symLinkTarget(QString("/proc/self/fd/%1").arg(descriptor)), is_write);
}

int no_room()
{
    errno = ENOSPC;
    return -1;
}

template <auto function>
auto in_library(const char* name)
{
    static const auto found = reinterpret_cast<decltype(function)>(::dlsym(RTLD_NEXT, name));
    return found;
}

} // namespace

DiskWatch::DiskWatch(const QString& folder, std::function<bool()> at_point)
    : folder_(folder), at_point_(std::move(at_point))
{
    watch = this;
}

DiskWatch::~DiskWatch()
{
    watch = nullptr;
}

bool DiskWatch::admit(const QString& path, bool is_write)
{
    if (!path.startsWith(folder_))
        return true;
    writes_in_a_row_ = is_write && path == last_written_ ? writes_in_a_row_ + 1 : 1;
    last_written_ = is_write ? path : QString();
    if (!is_full_ && std::has_single_bit(writes_in_a_row_))
        is_full_ = at_point_();
    return !is_full_;
}

} // namespace fenro

using fenro::admit;
using fenro::in_library;
using fenro::no_room;

extern "C" {

// These need room.

ssize_t write(int descriptor, const void* bytes, size_t size)
{
    return admit(descriptor, true) ? in_library<write>("write")(descriptor, bytes, size) : no_room();
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset)
{
    return admit(descriptor, true) ? in_library<pwrite64>("pwrite64")(descriptor, bytes, size, offset) : no_room();
}

// These work on a full disk too.

int ftruncate64(int descriptor, off64_t size) noexcept
{
    admit(descriptor);
    return in_library<ftruncate64>("ftruncate64")(descriptor, size);
}

int rename(const char* from, const char* to) noexcept
{
    admit(to);
    return in_library<rename>("rename")(from, to);
}

int unlink(const char* path) noexcept
{
    admit(path);
    return in_library<unlink>("unlink")(path);
}

// What a killed process has written is kept in any case, so no test here waits for the disk.

int fsync(int descriptor)
{
    admit(descriptor);
    return 0;
}

int fdatasync(int descriptor)
{
    return fsync(descriptor);
}

} // extern "C"
