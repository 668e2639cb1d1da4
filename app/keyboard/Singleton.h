#pragma once

#include <atomic>
#include <mutex>

#include "engine/Application.h"
#include "engine/Log.h"

namespace Quillmar::DovraClient::Utils {

/// The base of a component of which one instance serves the whole application.
template <class T>
class Singleton : public Engine::Component {
public:
    /// The first active T of the scene, or else a new one that is kept across scenes. Null for good once the
    /// application quits or any T is destroyed.
    static T* Instance() {
        if (m_ShuttingDown == Engine::Application::Serial()) {
            Engine::Log::Warning("[Singleton] Instance '" + Support::TypeName(typeid(T)) +
                                 "' already destroyed. Returning null.");
            return nullptr;
        }
        const std::scoped_lock lock(m_Lock);
        auto& scene = Engine::App().root;
        if (!m_Instance) {
            m_Instance = scene.Find<T>();
        }
        if (!m_Instance) {
            auto& object = scene.AddChild(Support::TypeName(typeid(T)) + " (Singleton)");
            object.KeepAcrossScenes();
            m_Instance = &object.template Add<T>();
        }
        return m_Instance.Get();
    }

private:
    void OnQuit() override { m_ShuttingDown = Engine::Application::Serial(); }
    void OnDestroy() override { OnQuit(); }

    /// The application in which the singleton has ended; a later one in this process starts afresh.
    static inline std::atomic<int> m_ShuttingDown = -1;
    static inline std::mutex m_Lock;
    static inline Engine::Ref<T> m_Instance;
};

}  // namespace Quillmar::DovraClient::Utils
