#pragma once

#include <QString>

#include <stdexcept>

namespace fenro {

/// Something outside the program's control went wrong: a file, the database, a device, a peer.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description) : std::runtime_error(description.toStdString()) {}
};

/// There is no room to write. Nothing is wrong with the work itself, which may be tried again.
class DiskFull : public Failure {
public:
    using Failure::Failure;
};

} // namespace fenro
