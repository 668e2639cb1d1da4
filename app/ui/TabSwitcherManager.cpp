#include "app/ui/TabSwitcherManager.h"

namespace Quillmar::ZOLT::UI {

void TabSwitcherManager::Init() {
    for (auto* button : _tabButtonList) {
        button->Init(*this);
        button->TabButtonClicked.Add({this, &TabSwitcherManager::TabButtonOption_OnTabButtonClicked});
    }
}

void TabButtonOption::Init(TabSwitcherManager& tabSwitcherManager) {
    _tabSwitcherManager = &tabSwitcherManager;
    tabSwitcherManager.PanelSwitched.Add({this, &TabButtonOption::PanelSwitched});
}

void TabButtonOption::PanelSwitched(TabOption sentTabOption) const {
    (sentTabOption == _currentTabToOpen ? onTabSelected : onTabDeselected).Raise();
}

void TabButtonOption::OnFirstFrame() {
    _buttonUI = &Owner().Require<Engine::Button>();
    _buttonUI->Clicked.Add({this, &TabButtonOption::ButtonClicked});
}

void TabButtonOption::OnDestroy() {
    if (_tabSwitcherManager) {
        _tabSwitcherManager->PanelSwitched.Remove({this, &TabButtonOption::PanelSwitched});
    }
    if (_buttonUI) {
        _buttonUI->Clicked.Remove({this, &TabButtonOption::ButtonClicked});
    }
}

}  // namespace Quillmar::ZOLT::UI
