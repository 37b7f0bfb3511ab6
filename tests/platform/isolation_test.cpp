/*
 * Runs work through run_isolated() and checks that its result or its Failure comes back, and that
 * work which ends badly costs the caller no more than a Failure.
 */
#include "platform/failure.h"
#include "platform/isolation.h"
#include "support/testing.h"

#include <unistd.h>

#include <csignal>

namespace fenro {
namespace {

using namespace std::chrono_literals;

TEST(Isolation, GivesTheResultOrTheFailureOfTheWork)
{
    const QByteArray large(1'000'000, '\2');
    EXPECT_EQ(run_isolated([&] { return large; }), large);
    EXPECT_THAT([] { run_isolated([]() -> QByteArray { throw Failure("no table"); }); },
                testing::ThrowsMessage<Failure>("no table"));
}

TEST(Isolation, OutlivesWorkThatCrashesExitsHangsOrGrows)
{
    // Exiting with 0 fails too, since no result arrives. The pause runs into the limit of 500 ms,
    // and the 200 MB array into that of 10 MB.
    const std::function<void()> mishaps[] = {
        [] { std::raise(SIGSEGV); },
        [] { std::exit(0); },
        [] { ::pause(); },
        [] { QByteArray(200'000'000, 'x').detach(); },
    };
    for (const auto& mishap : mishaps)
        EXPECT_THROW(run_isolated([&] { return mishap(), QByteArray("done"); }, {.time = 500ms, .memory = 10'000'000}),
                     Failure);
}

} // namespace
} // namespace fenro
