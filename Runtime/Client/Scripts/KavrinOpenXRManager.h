#pragma once

/// Makes the engine's XR let go of the display, and brings it back. Failures are logged, never thrown.
class KavrinOpenXRManager {
public:
    /// True when every requested step succeeded. The second step is tried even if the first reports failure.
    bool InitAndStartOpenXRRuntime(bool init, bool start) const;
    bool StopAndDeinitOpenXRRuntime(bool stop, bool deinit) const;

private:
    static bool InitializeEngineXR();
    static bool StartEngineXR();
    static bool StopEngineXR();
    static bool DeinitializeEngineXR();
};
