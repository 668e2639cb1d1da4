#pragma once

/// The wish to end the program, from a signal or from the window.
namespace Desktop::QuitRequest {

/// Turns SIGINT and SIGTERM into the request, and SIGHUP too unless it is being ignored.
void ListenToSignals();

void Make();
bool WasMade();

}  // namespace Desktop::QuitRequest
