#include "desktop/QuitRequest.h"

#include <atomic>
#include <csignal>

namespace Desktop::QuitRequest {
namespace {

std::atomic<bool> requested = false;

}  // namespace

void ListenToSignals() {
    for (const int number : {SIGINT, SIGTERM}) {
        std::signal(number, [](int) { Make(); });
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
