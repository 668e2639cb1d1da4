#include "app/ui/ServerIPButton.h"

#include <fmt/format.h>

#include "app/ui/ServerIPScrollListLoader.h"
#include "engine/Application.h"

namespace Quillmar::ZOLT::UI {

using Engine::App;

void ServerIPButton::Init(ServerEntry sentData, ServerIPScrollListLoader& serverIPScrollListLoader) {
    _currentData = std::move(sentData);
    _serverIPScrollListLoader = &serverIPScrollListLoader;
    ShowBookmark();
    _scene.ipAdressText.text = Target();
    _scene.labelNameText.SetText(_currentData->LabelName);
}

void ServerIPButton::LabelNameEditFinished() const {
    // An edit that only ends as the row goes away must not put the server back.
    if (_isRemoved) {
        return;
    }
    _currentData->LabelName = _scene.labelNameText.Text();
    _serverIPScrollListLoader->UpdateLabel(_currentData);
}

void ServerIPButton::BookmarkClicked() const {
    App().selection.Clear();
    _currentData->IsBookmarked = !_currentData->IsBookmarked;
    ShowBookmark();
    _serverIPScrollListLoader->UpdateBookmarked(_currentData);
}

void ServerIPButton::RemoveClicked() {
    App().selection.Clear();
    _isRemoved = true;
    _serverIPScrollListLoader->RemoveData(_currentData, Owner());
}

void ServerIPButton::ConnectClicked() const {
    App().selection.Clear();
    // Only a history edited by hand can fail here; going on would connect to the previous target.
    if (!ZOLTConnectionManager::ParseIPandPort(Target())) {
        throw Support::FormatError(fmt::format("'{}' is not an IP address.", _currentData->IpAddress));
    }
    _serverIPScrollListLoader->TabSwitcherManager().SwitchTabs(TabOption::ConnectionPanel);
    _serverIPScrollListLoader->ZoltConnectionManager.LocalConnect();
}

std::string ServerIPButton::Target() const {
    return fmt::format("{}:{}", _currentData->IpAddress, _currentData->PortNumber);
}

void ServerIPButton::ShowBookmark() const {
    _scene.bookmarked.sprite =
        _currentData->IsBookmarked ? &_scene.bookmarkedEnabled : &_scene.bookmarkedDisabled;
}

}  // namespace Quillmar::ZOLT::UI
