#pragma once

#include "platform/database.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fenro {

/// As many threads as the machine has cores, and at most 12, which would take more memory than they save time.
int side_by_side_workers();

/// Refuses, with a Failure that names `work`, to start work that reads side by side inside an open transaction of
/// `database`. Its readers would see none of what that transaction has written, so its own transaction must be the
/// outermost.
void expect_no_open_transaction(const Database& database, const QString& work);

/// Works pieces 0 to count - 1 out on up to `workers` threads, each reading on a read-only connection of its own to
/// the database file, which sees only what is committed. The pieces are handed out in their order, so that the caller
/// may take each one as soon as it is done. A piece keeps what ended it: its own failure, or the failure to open the
/// connection that it was to be read on.
class SideBySideReads {
public:
    using Work = std::function<void(Database& reader, std::size_t piece)>;

    SideBySideReads(const QString& path, std::size_t count, int workers, Work work);
    /// Hands out no further piece and waits for those at hand.
    ~SideBySideReads();
    SideBySideReads(const SideBySideReads&) = delete;
    SideBySideReads& operator=(const SideBySideReads&) = delete;

    /// Whether the piece is done, waiting for it at most `patience`.
    bool wait_for(std::size_t piece, std::chrono::milliseconds patience);
    /// What ended a piece that is done; nothing for one that came to its end.
    std::exception_ptr failure(std::size_t piece) const;

private:
    void work_on(std::size_t piece, Database* reader, std::exception_ptr no_reader);

    const Work work_;
    std::atomic<std::size_t> next_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<char> done_;
    std::vector<std::exception_ptr> failures_;
    std::vector<std::jthread> threads_; // last, so that they end before what they use
};

} // namespace fenro
