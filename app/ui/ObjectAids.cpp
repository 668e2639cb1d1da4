#include "app/ui/ObjectAids.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace Quillmar::ZOLT::UI {

void UIEnabler::OnEnable() {
    _isActive = Owner().IsActive();
}

void UIEnabler::RevertState() {
    _isActive = !_isActive;
    Owner().SetActive(_isActive);
}

void OpenUrl::OpenUrlClick() const {
    Engine::Log::Info("try to open url " + _url);
    Engine::App().platform.OpenUrl(_url);
}

}  // namespace Quillmar::ZOLT::UI
