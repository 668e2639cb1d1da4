#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "support/Files.h"
#include "tests/fixtures/Process.h"

namespace {

using Fixtures::Process;
using Fixtures::TemporaryFolder;
using Milliseconds = std::chrono::duration<double, std::milli>;

std::vector<std::string> LauncherCommand(const TemporaryFolder& folder) {
    return {LAUNCHER_FILE, "--data-dir", folder.Path(), "--native-library", TEST_CLIENT_FILE};
}

/// From the start to the exit; negative if the program failed.
Milliseconds RunningTime(const std::vector<std::string>& command) {
    const auto start = std::chrono::steady_clock::now();
    Process process(command);
    siginfo_t ending{};
    waitid(P_PID, static_cast<id_t>(process.Id()), &ending, WEXITED | WNOWAIT);
    const Milliseconds elapsed = std::chrono::steady_clock::now() - start;
    return process.Wait() == 0 ? elapsed : -elapsed;
}

void HeadlessStart(benchmark::State& state) {
    const TemporaryFolder folder;
    Support::ReplaceFile(folder.Path() / "script", "");
    auto command = LauncherCommand(folder);
    command.insert(command.end(), {"--headless", "--script", folder.Path() / "script"});

    Milliseconds launcher{};
    Milliseconds empty{};
    while (state.KeepRunning()) {
        const auto elapsed = RunningTime(command);
        if (elapsed.count() < 0) {
            state.SkipWithError("The launcher failed.");
            return;
        }
        launcher += elapsed;
        empty += RunningTime({EMPTY_PROGRAM_FILE});
    }
    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["launcher_ms"] = {launcher.count(), benchmark::Counter::kAvgIterations};
    state.counters["empty_ms"] = {empty.count(), benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = launcher / empty;
    state.counters["peak_MiB"] = static_cast<double>(children.ru_maxrss) / 1024;
}
BENCHMARK(HeadlessStart)->Iterations(40)->Unit(benchmark::kMillisecond);

Milliseconds ProcessorTime(const Process& process) {
    clockid_t clock{};
    timespec used{};
    clock_getcpuclockid(process.Id(), &clock);
    clock_gettime(clock, &used);
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

void UntouchedWindow(benchmark::State& state) {
    constexpr std::chrono::seconds kStartUp{3};
    constexpr std::chrono::seconds kWatched{10};
    const TemporaryFolder folder;
    Process launcher(LauncherCommand(folder));
    std::this_thread::sleep_for(kStartUp);

    const auto before = ProcessorTime(launcher);
    while (state.KeepRunning()) {
        std::this_thread::sleep_for(kWatched);
    }
    state.counters["percent_of_core"] = 100 * (ProcessorTime(launcher) - before) / kWatched;
    launcher.Signal(SIGTERM);
    if (launcher.Wait() != 0) {
        state.SkipWithError("The launcher failed; it needs a display.");
    }
}
BENCHMARK(UntouchedWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
