/*
 * Spreads numbered pieces of reading work over several threads, each with its own read-only
 * connection. The workers draw the piece numbers from the shared counter next_ and note each
 * result under the mutex. A caller waits for a piece with wait_for and then asks failure() how it
 * went.
 */
#include "platform/side_by_side.h"

#include "platform/failure.h"

#include <QThread>

#include <algorithm>

namespace fenro {

int side_by_side_workers()
{
    return std::min(QThread::idealThreadCount(), 12);
}

void expect_no_open_transaction(const Database& database, const QString& work)
{
    if (database.in_transaction())
        throw Failure(work + ": cannot start inside an open transaction, since its readers see only what is committed");
}

SideBySideReads::SideBySideReads(const QString& path, std::size_t count, int workers, Work work)
    : work_(std::move(work)), done_(count, 0), failures_(count)
{
    const auto worker = [this, path, count] {
        std::exception_ptr no_reader;
        std::optional<Database> reader;
        try {
            reader.emplace(path, Database::Access::ReadOnly);
        } catch (...) { // without a connection, the pieces that it takes fail
            no_reader = std::current_exception();
        }
        // Each worker takes the next number until `count` is reached, so a slow piece does not
        // hold up the others.
        for (std::size_t piece; (piece = next_++) < count;)
            work_on(piece, reader ? &*reader : nullptr, no_reader);
    };
    // Three pieces and eight workers make three threads, and 0 workers still make one. The inner
    // maximum keeps the upper limit from falling below the lower one when there are no pieces; the
    // loop then starts none.
    const int threads = std::clamp(workers, 1, std::max(1, static_cast<int>(count)));
    for (int thread = 0; thread < threads && count > 0; ++thread)
        threads_.emplace_back(worker);
}

SideBySideReads::~SideBySideReads()
{
    // No further piece is handed out after this. The threads are cleared here, while the members
    // that they use still exist.
    next_ = done_.size();
    threads_.clear();
}

void SideBySideReads::work_on(std::size_t piece, Database* reader, std::exception_ptr no_reader)
{
    std::exception_ptr failure = no_reader;
    if (reader) {
        try {
            work_(*reader, piece);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // Locked only after the work, so that the reads themselves run in parallel.
    const std::lock_guard lock(mutex_);
    failures_[piece] = failure;
    done_[piece] = 1;
    finished_.notify_all();
}

bool SideBySideReads::wait_for(std::size_t piece, std::chrono::milliseconds patience)
{
    std::unique_lock lock(mutex_);
    // The condition covers a piece that was done before the wait, and wake-ups meant for other
    // pieces. False means that the patience ran out.
    return finished_.wait_for(lock, patience, [&] { return done_[piece] != 0; });
}

std::exception_ptr SideBySideReads::failure(std::size_t piece) const
{
    const std::lock_guard lock(mutex_);
    // Null both for success and for a piece that is not done yet, so it tells something only after
    // wait_for has returned true.
    return failures_[piece];
}

} // namespace fenro
