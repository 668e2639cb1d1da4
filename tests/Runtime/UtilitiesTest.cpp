#include <gmock/gmock.h>

#include <atomic>
#include <utility>

#include <asio/awaitable.hpp>

#include "Runtime/Client/Scripts/AsyncAutoResetEvent.h"
#include "Runtime/Client/Scripts/Signaling/Logging.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/WaitFor.h"

namespace {

using namespace Quillmar::Kavrin::Client::Utilities;
using Engine::Log::Level;
using testing::ElementsAre;

TEST(Logging, WritesTheMessageAloneAtEachCallsLevel) {
    const Fixtures::LogCapture log;
    Debug::Log("a", "function", "file", 7);
    Debug::LogWarning("b");
    Trace::LogWarning("c");
    Trace::LogError("d");
    Debug::Assert(true, "e");
    Debug::Assert(false);
    Assertions::Assert(false, "f");
    EXPECT_THAT(log.Lines(Level::Info), ElementsAre("a", "c"));
    EXPECT_THAT(log.Lines(Level::Warning), ElementsAre("b"));
    EXPECT_THAT(log.Errors(), ElementsAre("d", "Assertion failed"));
}

TEST(AutoResetEvent, RemembersOneSignalAndReleasesTheOldestWaiter) {
    AsyncAutoResetEvent event(true);
    event.Set();
    EXPECT_TRUE(event.WaitAsync().IsCompleted());

    const auto older = event.WaitAsync();
    const auto newer = event.WaitAsync();
    EXPECT_FALSE(older.IsCompleted());
    event.Set();
    EXPECT_TRUE(older.IsCompleted());
    EXPECT_FALSE(newer.IsCompleted());
    event.Set();
    EXPECT_FALSE(event.WaitAsync().IsCompleted());
}

TEST(AutoResetEvent, WakesATaskFromAnotherThreadEveryTime) {
    constexpr int kRounds = 50;
    const auto event = std::make_shared<AsyncAutoResetEvent>(false);
    const auto wakes = std::make_shared<std::atomic<int>>(0);
    Support::Spawn([event, wakes]() -> Support::Task<> {
        for (int round = 0; round < kRounds; ++round) {
            const bool released = co_await event->WaitAsync().Await();
            *wakes += released ? 1 : 0;
        }
    });
    for (int round = 1; round <= kRounds; ++round) {
        event->Set();
        ASSERT_TRUE(Fixtures::WaitFor([&] { return *wakes == round; }));
    }
}

}  // namespace
