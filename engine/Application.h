#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Pointer.h"
#include "engine/Preferences.h"
#include "engine/Selection.h"

namespace Engine {

/// The running engine: the scene and the services around it. There is one at a time, on the main thread.
class Application {
public:
    Application(Platform& host, const std::filesystem::path& dataFolder);
    /// Quits, if that has not happened yet.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Messages, first-frame calls, per-frame calls, waiting routines, deferred destruction and a flush of
    /// changed preferences, in this order.
    void RunFrame();

    /// Destroys the top-level objects that are not kept across scenes.
    void UnloadScene();

    /// Tells, disables and destroys every component, and then flushes the preferences.
    void Quit();

    /// Seconds from the start of the application to the start of this frame.
    double Time() const { return _time; }

    /// Counts the applications of this process, so that static state can tell them apart.
    static int Serial();

    Platform& platform;
    Preferences preferences;
    Selection selection;
    Pointer pointer;
    InputDevices devices;
    RenderSettings renderSettings;
    Ref<Camera> mainCamera;
    Object root;

private:
    friend class Component;
    friend class Object;

    struct WaitingRoutine {
        Routine routine;
        std::function<void()> onFailure;
        Ref<Component> component;
        unsigned timesHidden;
    };

    void DeliverMessages();
    void CallComponents();
    void EndFrame();
    void Step(WaitingRoutine waiting);

    double _startTime;
    double _time = 0;
    /// Kept between frames, so that an idle frame allocates nothing.
    std::vector<Component*> _running;
    std::vector<WaitingRoutine> _waiting;
    std::vector<Ref<Object>> _doomed;
    /// Objects and components destroyed in this frame.
    std::vector<std::shared_ptr<void>> _remains;
};

/// The running application.
Application& App();

}  // namespace Engine
