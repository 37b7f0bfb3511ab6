#pragma once

#include <QString>

namespace fenro {

/// A claim on a folder that one holder at a time can have. It writes nothing, and ends with its process.
class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    /// False when another holds the folder. A file system that has no locks grants every claim.
    bool claim(const QString& folder);
    void swap(FolderLock& other) { std::swap(descriptor_, other.descriptor_); }

private:
    int descriptor_ = -1;
};

} // namespace fenro
