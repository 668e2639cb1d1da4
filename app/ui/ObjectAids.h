#pragma once

#include <string>

#include "engine/Component.h"
#include "support/Event.h"

namespace Quillmar::ZOLT::UI {

/// Lets the scene react when an object is shown or hidden.
class ObjectStatesEvents : public Engine::Component {
public:
    Support::Event<> ObjectEnabled;
    Support::Event<> ObjectDisabled;

private:
    void OnEnable() override { ObjectEnabled.Raise(); }
    void OnDisable() override { ObjectDisabled.Raise(); }
};

/// Shows and hides its object in turn.
class UIEnabler : public Engine::Component {
public:
    void RevertState();

private:
    void OnEnable() override;

    bool _isActive = false;
};

/// Opens a web page in the system's browser.
class OpenUrl : public Engine::Component {
public:
    struct Wiring {
        std::string url;
    };

    explicit OpenUrl(Wiring wiring) : _url(std::move(wiring.url)) {}

    void OpenUrlClick() const;

private:
    std::string _url;
};

}  // namespace Quillmar::ZOLT::UI
