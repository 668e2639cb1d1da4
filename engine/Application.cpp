#include "engine/Application.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Messages.h"

namespace Engine {
namespace {

Application* current = nullptr;
int serial = 0;

}  // namespace

Application& App() {
    if (!current) {
        throw Support::InvalidOperationError("No application is running.");
    }
    return *current;
}

Application::Application(Platform& host, const std::filesystem::path& dataFolder)
    : platform(host), preferences(dataFolder / "preferences.json"), _startTime(host.Now()) {
    current = this;
    ++serial;
    // Whatever is waiting was meant for an earlier application.
    TakeMessages();
}

Application::~Application() {
    Quit();
    current = nullptr;
}

int Application::Serial() {
    return serial;
}

void Application::RunFrame() {
    _time = platform.Now() - _startTime;
    DeliverMessages();
    CallComponents();
    EndFrame();
}

void Application::UnloadScene() {
    for (auto* object : root.Subtree()) {
        if (object->Parent() == &root && !object->IsKeptAcrossScenes()) {
            object->DestroyNow();
        }
    }
}

void Application::Quit() {
    if (root.IsDestroyed()) {
        return;
    }
    for (auto* component : root.SubtreeComponents()) {
        Log::Guard([&] { component->OnQuit(); });
    }
    root.DestroyNow();
    preferences.Flush();
}

void Application::DeliverMessages() {
    for (const auto& message : TakeMessages()) {
        bool taken = false;
        for (auto* component : root.SubtreeComponents()) {
            if (component->Owner().name == message.objectName && !component->IsDestroyed()) {
                // An operation that fails has taken the message all the same.
                bool hasOperation = true;
                Log::Guard([&] { hasOperation = component->OnMessage(message.operation, message.text); });
                taken = taken || hasOperation;
            }
        }
        if (!taken) {
            Log::Error(
                fmt::format("No object '{}' takes the message {}.", message.objectName, message.operation));
        }
    }
}

void Application::CallComponents() {
    _running.clear();
    root.VisitActive([this](const Object& object) {
        for (const auto& component : object.Components()) {
            _running.push_back(component.get());
        }
    });
    for (auto* component : _running) {
        if (component->_running && !std::exchange(component->_started, true)) {
            Log::Guard([&] { component->OnFirstFrame(); });
        }
    }
    for (auto* component : _running) {
        if (component->_running && component->_started) {
            Log::Guard([&] { component->OnFrame(); });
        }
    }
}

void Application::EndFrame() {
    for (auto& waiting : std::exchange(_waiting, {})) {
        const auto* component = waiting.component.Get();
        if (component && component->Owner().IsShown() &&
            component->Owner()._timesHidden == waiting.timesHidden) {
            Step(std::move(waiting));
        }
    }
    for (const auto& object : std::exchange(_doomed, {})) {
        if (object) {
            object->DestroyNow();
        }
    }
    pointer.Refresh();
    _remains.clear();
    if (preferences.HasNewChanges()) {
        preferences.Flush();
    }
}

void Application::Step(WaitingRoutine waiting) {
    if (!Log::Guard([&] { waiting.routine.Resume(); })) {
        if (waiting.onFailure) {
            Log::Guard(waiting.onFailure);
        }
    } else if (!waiting.routine.IsDone()) {
        _waiting.push_back(std::move(waiting));
    }
}

}  // namespace Engine
