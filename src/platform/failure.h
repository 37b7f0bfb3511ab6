#pragma once

#include <QString>

#include <stdexcept>

namespace fenro {

/// Something outside the program's control went wrong: a file, the database, a device, a peer.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& description) : std::runtime_error(description.toStdString()) {}
};

} // namespace fenro
