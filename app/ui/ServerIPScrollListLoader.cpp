#include "app/ui/ServerIPScrollListLoader.h"

#include "app/ui/ServerIPButton.h"

namespace Quillmar::ZOLT::UI {

void ServerIPScrollListLoader::UpdateLabel(const ServerEntry& sent) const {
    _scene.historyManager.AddOrUpdateNewEntry(sent);
}

void ServerIPScrollListLoader::UpdateBookmarked(const ServerEntry& sent) {
    _scene.historyManager.AddOrUpdateNewEntry(sent);
    CreateScrollList();
}

void ServerIPScrollListLoader::RemoveData(const ServerEntry& sent, Engine::Object& button) const {
    _scene.historyManager.RemoveEntry(sent);
    button.Destroy();
    if (_serverIpList) {
        // After a reload by someone else our list is no longer the history's, and still holds the entry.
        std::erase(*_serverIpList, sent);
    }
    if (!_serverIpList || _serverIpList->empty()) {
        _scene.emptyListFeedback.SetActive(true);
    }
}

void ServerIPScrollListLoader::CreateScrollList() {
    ResetScrollList();
    _serverIpList = _scene.historyManager.GetSavedList();
    FillList();
}

void ServerIPScrollListLoader::ResetScrollList() const {
    const auto& rows = _scene.serverIpScrollListContent.Children();
    while (!rows.empty()) {
        rows.back()->DestroyNow();
    }
}

void ServerIPScrollListLoader::FillList() {
    auto& content = _scene.serverIpScrollListContent;
    for (const auto& entry : _serverIpList ? *_serverIpList : ServerEntries{}) {
        if (entry->IsBookmarked || !_scene.onlyShowBookmarked) {
            _scene.serverItemTemplate.Clone(content).Require<ServerIPButton>().Init(entry, *this);
        }
    }
    _scene.emptyListFeedback.SetActive(content.Children().empty());
}

}  // namespace Quillmar::ZOLT::UI
