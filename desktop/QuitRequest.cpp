#include "desktop/QuitRequest.h"

#include <atomic>
#include <csignal>

namespace Desktop::QuitRequest {
namespace {

std::atomic<bool> requested = false;

}  // namespace

void ListenToSignals() {
    const auto quit = [](int) { Make(); };
    std::signal(SIGINT, quit);
    std::signal(SIGTERM, quit);
    // Whoever starts us with the hang-up ignored, as nohup does, means us to outlive the terminal.
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) {
        std::signal(SIGHUP, quit);
    }
    // A reader of our output that goes away must not cost the unsaved preferences.
    std::signal(SIGPIPE, SIG_IGN);
}

void Make() {
    requested = true;
}

bool WasMade() {
    return requested;
}

}  // namespace Desktop::QuitRequest
