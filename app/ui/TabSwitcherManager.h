#pragma once

#include <cstdint>
#include <vector>

#include "engine/Button.h"

namespace Quillmar::ZOLT::UI {

enum class TabOption : std::int32_t {
    ConnectionPanel,
    CloudConnectionPanel,
    ServersPanel,
    BookmarksPanel,
    AboutPanel
};

class TabButtonOption;

/// Tells every tab button which tab was chosen. Nobody remembers the choice: each one is acted on.
class TabSwitcherManager : public Engine::Component {
public:
    struct Wiring {
        std::vector<TabButtonOption*> tabButtonList;
    };

    explicit TabSwitcherManager(Wiring wiring) : _tabButtonList(std::move(wiring.tabButtonList)) {}

    /// Wires the buttons; runs on the first frame.
    void Init();
    void SwitchTabs(TabOption sentTabOption) const { PanelSwitched.Raise(sentTabOption); }
    void TabButtonOption_OnTabButtonClicked(TabOption sentTabOption) const { SwitchTabs(sentTabOption); }

    Support::Event<TabOption> PanelSwitched;

private:
    void OnFirstFrame() override { Init(); }

    std::vector<TabButtonOption*> _tabButtonList;
};

/// Makes the button on its object a tab.
class TabButtonOption : public Engine::Component {
public:
    struct Wiring {
        TabOption currentTabToOpen;
    };

    explicit TabButtonOption(Wiring wiring) : _currentTabToOpen(wiring.currentTabToOpen) {}

    void Init(TabSwitcherManager& tabSwitcherManager);
    void PanelSwitched(TabOption sentTabOption) const;
    void ButtonClicked() const { TabButtonClicked.Raise(_currentTabToOpen); }

    Support::Event<TabOption> TabButtonClicked;

    /// For the scene, which shows and hides the panels.
    Support::Event<> onTabSelected;
    Support::Event<> onTabDeselected;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    TabOption _currentTabToOpen;
    Engine::Ref<Engine::Button> _buttonUI;
    Engine::Ref<TabSwitcherManager> _tabSwitcherManager;
};

}  // namespace Quillmar::ZOLT::UI
