#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <atomic>
#include <cstdlib>

#include "app/scene/Hand.h"
#include "app/scene/Launcher.h"
#include "engine/Application.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "tests/fixtures/TestPlatform.h"

namespace {

std::atomic<std::int64_t> allocations = 0;

/// The whole scene with a history. Its clock stands still, so only the first frame checks the Wi-Fi.
struct RunningScene {
    explicit RunningScene(std::int64_t servers) {
        std::vector<std::string> entries;
        for (std::int64_t port = 1; port <= servers; ++port) {
            entries.push_back(fmt::format(
                R"({{"LabelName":"Server {0}","IsBookmarked":false,"IpAddress":"127.0.0.1","PortNumber":{0}}})",
                port));
        }
        app.preferences.SetText("History", fmt::format("[{}]", fmt::join(entries, ",")));
        Quillmar::ZOLT::Scene::BuildLauncher({.stunHost = "127.0.0.1"});
        app.RunFrame();
    }

    Fixtures::LogCapture log;
    Fixtures::TemporaryFolder folder;
    Fixtures::TestPlatform platform;
    Engine::Application app{platform, folder.Path()};
    Quillmar::ZOLT::Scene::Hand hand{[this] { app.RunFrame(); }};
};

/// At its busiest: a list open, a field selected under the pointer, and the keyboard showing its preview.
void IdleFrame(benchmark::State& state) {
    RunningScene scene(20);
    scene.hand.Click("Tabs/Servers");
    scene.hand.Click("Servers/1/Label");

    std::int64_t counted = 0;
    while (state.KeepRunning()) {
        const std::int64_t before = allocations;
        scene.app.RunFrame();
        counted += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(counted);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

/// Includes clearing away the rows of the visit before.
void OpenServerList(benchmark::State& state) {
    RunningScene scene(state.range(0));
    while (state.KeepRunning()) {
        scene.hand.Click("Tabs/Servers");
        state.PauseTiming();
        scene.hand.Click("Tabs/About");
        state.ResumeTiming();
    }
}
BENCHMARK(OpenServerList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

// Not inlined, or the compiler takes the pair for a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
