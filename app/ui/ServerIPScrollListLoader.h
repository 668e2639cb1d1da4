#pragma once

#include "app/connection/ZOLTConnectionManager.h"
#include "app/ui/TabSwitcherManager.h"

namespace Quillmar::ZOLT::UI {

/// Shows the server history, or its bookmarks, as rows. It reloads whenever it is enabled.
class ServerIPScrollListLoader : public Engine::Component {
public:
    struct Wiring {
        ZOLTConnectionManager& zoltConnectionManager;
        Engine::Object& emptyListFeedback;
        Engine::Object& serverIpScrollListContent;
        /// Carries a `ServerIPButton`.
        const Engine::Object& serverItemTemplate;
        bool onlyShowBookmarked;
        HistoryManager& historyManager;
        UI::TabSwitcherManager& tabSwitcherManager;
    };

    explicit ServerIPScrollListLoader(Wiring wiring)
        : ZoltConnectionManager(wiring.zoltConnectionManager), _scene(wiring) {}

    UI::TabSwitcherManager& TabSwitcherManager() const { return _scene.tabSwitcherManager; }

    void UpdateLabel(const ServerEntry& sent) const;
    /// Stores the entry and makes all rows anew.
    void UpdateBookmarked(const ServerEntry& sent);
    void RemoveData(const ServerEntry& sent, Engine::Object& button) const;

    ZOLTConnectionManager& ZoltConnectionManager;

private:
    void OnEnable() override { CreateScrollList(); }

    void CreateScrollList();
    void ResetScrollList() const;
    void FillList();

    Wiring _scene;
    /// The history's own list as of the last rebuild; null when nothing was stored.
    std::shared_ptr<ServerEntries> _serverIpList;
};

}  // namespace Quillmar::ZOLT::UI
