#pragma once

#include <QByteArray>

#include <chrono>
#include <functional>

namespace fenro {

struct IsolationLimits {
    std::chrono::milliseconds time = std::chrono::seconds(20);
    /// In bytes, beyond what the program already holds.
    qint64 memory = qint64(1) << 30;
    /// The largest file that the work may write, in bytes.
    qint64 file_size = 0;
};

/// Runs `work` in a copy of this process and gives what it returned. It is for the libraries that read files from
/// outside and may crash, hang or exit on a damaged one: each of those ends in a Failure here, as does a failure that
/// `work` throws. The work must leave the windows and the open databases alone. `waiting` is called now and then.
QByteArray run_isolated(const std::function<QByteArray()>& work, const IsolationLimits& limits = {},
                        const std::function<void()>& waiting = {});

} // namespace fenro
