/*
 * Runs the active XR loader's operations in pairs: initialize then start, or stop then
 * deinitialize. Each public method passes the steps that were asked for to RunSteps, which runs
 * them through CallLoader and folds the results into one bool. Failures end in the log, so callers
 * see only true or false.
 */
#include "Runtime/Client/Scripts/KavrinOpenXRManager.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace {

using Engine::XrLoader;
using Step = bool (*)();

bool CallLoader(bool (XrLoader::*operation)(), std::string_view complaint) {
    auto* loader = Engine::App().platform.ActiveXrLoader();
    // Throwing instead of returning false takes control straight to the catch in RunSteps, so
    // without a loader the second step is not tried.
    if (!loader) {
        throw Support::InvalidOperationError("There is no active XR loader.");
    }
    const bool succeeded = (loader->*operation)();
    if (!succeeded) {
        Engine::Log::Error(complaint);
    }
    return succeeded;
}

/// A null step was not asked for.
bool RunSteps(Step first, Step second) {
    try {
        // Separate variables keep && from skipping the second step: false then true runs both and
        // gives false. A first step that throws does skip the second. With both steps null the
        // result is true.
        const bool firstSucceeded = !first || first();
        const bool secondSucceeded = !second || second();
        return firstSucceeded && secondSucceeded;
    } catch (...) {
        Engine::Log::Error(Support::Failure::Current().WithTrace());
        return false;
    }
}

}  // namespace

bool KavrinOpenXRManager::InitAndStartOpenXRRuntime(bool init, bool start) const {
    return RunSteps(init ? InitializeEngineXR : nullptr, start ? StartEngineXR : nullptr);
}

bool KavrinOpenXRManager::StopAndDeinitOpenXRRuntime(bool stop, bool deinit) const {
    return RunSteps(stop ? StopEngineXR : nullptr, deinit ? DeinitializeEngineXR : nullptr);
}

bool KavrinOpenXRManager::InitializeEngineXR() {
    return CallLoader(&XrLoader::Initialize,
                      "[DOVRAOpenXRManager] : Could not initialize the Engine's OpenXR Loader.");
}

bool KavrinOpenXRManager::StartEngineXR() {
    return CallLoader(&XrLoader::Start,
                      "[DOVRAOpenXRManager] : Could not start the Engine's OpenXR session.");
}

bool KavrinOpenXRManager::StopEngineXR() {
    return CallLoader(&XrLoader::Stop, "[DOVRAOpenXRManager] : Could not stop the Engine's OpenXR session.");
}

bool KavrinOpenXRManager::DeinitializeEngineXR() {
    return CallLoader(&XrLoader::Deinitialize,
                      "[DOVRAOpenXRManager] : Could not deinitialize the Engine's OpenXR Loader.");
}
