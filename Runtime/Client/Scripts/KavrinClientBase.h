#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Client/Scripts/KavrinClientParameters.h"
#include "engine/Visuals.h"
#include "support/Event.h"

namespace Quillmar::Kavrin::Client {
class KavrinClientManager;
}

/// Turns the parameters into what a platform's native streaming client needs, and starts it.
class KavrinClientBase {
public:
    struct EventArgs {};

    virtual ~KavrinClientBase() = default;

    virtual void SetInitializationData(std::shared_ptr<KavrinClientParameters> parameters) {
        _parameters = std::move(parameters);
    }
    virtual void StartConnection(const std::string& ipAddress, std::uint32_t port, std::uint32_t timeout) = 0;
    virtual void OnConnectionTerminated(const EventArgs& e) { ConnectionTerminated.Raise(*this, e); }

    /// How the last connection ended; false again at each `StartConnection`.
    bool HasConnectionFailed() const { return _hasConnectionFailed; }

    Support::Event<KavrinClientBase&, const EventArgs&> ConnectionTerminated;

protected:
    friend class Quillmar::Kavrin::Client::KavrinClientManager;

    std::shared_ptr<KavrinClientParameters> _parameters;
    bool _hasConnectionFailed = false;
};

/// Desktops have no native client: this one only keeps the parameters.
class KavrinDesktopClient : public KavrinClientBase {
public:
    void StartConnection(const std::string&, std::uint32_t, std::uint32_t) override {}

    const Engine::Sprite* GetImage() const { return nullptr; }
    void Stop() {}
};

/// Likewise.
class KavrinHoloLensClient : public KavrinClientBase {
public:
    void StartConnection(const std::string&, std::uint32_t, std::uint32_t) override {}
};
