#include "app/scene/Icons.h"
#include "app/scene/Panels.h"
#include "app/ui/ObjectAids.h"
#include "app/ui/TestConnection.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;

UI::TabButtonOption& AddTab(Object& tabs, std::size_t index) {
    const std::array icons{&Icons::kMonitor, &Icons::kCloud, &Icons::kList, &Icons::kBookmark, &Icons::kInfo};
    const Box box{0, static_cast<float>(index) * 50, tabs.size.x, 44};
    auto& object = AddBlankButton(tabs, kTabNames[index], box, {kClear, kRaised}).Owner();

    auto& mark = AddBox(object, "Mark", Inside(object), false);
    Fill(mark, kAccent, kControlRadius);
    auto& icon = AddIcon(object, {14, 12, 20, 20}, *icons[index], kMuted);
    auto& label = AddText(object, {46, 0, box.width - 54, box.height}, kTabNames[index],
                          {.size = 15, .color = kMuted, .bold = true});

    const auto showAs = [&](bool selected) {
        mark.SetActive(selected);
        icon.color = label.color = selected ? kText : kMuted;
    };
    auto& tab = object.Add<UI::TabButtonOption>({.currentTabToOpen = static_cast<UI::TabOption>(index)});
    tab.onTabSelected.Add([showAs] { showAs(true); });
    tab.onTabDeselected.Add([showAs] { showAs(false); });
    return tab;
}

void BuildWifiLine(Object& line) {
    auto& name = AddText(line, {32, 0, line.size.x - 32, line.size.y}, "", {.size = 14, .color = kMuted});
    name.Owner().name = "Name";
    line.Add<UI::TestConnection>({.networkName = name,
                                  .icon = AddIcon(line, {0, 2, 20, 20}, Icons::kWifiOff, kFaint),
                                  .connect = Icons::kWifi,
                                  .disconnected = Icons::kWifiOff});

    auto& offline =
        AddText(line, {32, 0, line.size.x - 32, line.size.y}, "No Wi-Fi", {.size = 14, .color = kFaint})
            .Owner();
    auto& nameEvents = name.Owner().Add<UI::ObjectStatesEvents>();
    nameEvents.ObjectEnabled.Add([&] { offline.SetActive(false); });
    nameEvents.ObjectDisabled.Add([&] { offline.SetActive(true); });
}

}  // namespace

Sidebar BuildSidebar(Object& sidebar) {
    AddIcon(sidebar, {26, 31, 30, 30}, Icons::kHeadset, kAccentText);
    AddText(sidebar, {66, 28, 120, 36}, "ZOLT", {.size = 22, .bold = true});
    BuildWifiLine(AddBox(sidebar, "Wifi", {28, kButtonRow + 12, sidebar.size.x - 44, 24}));

    auto& list = AddBox(sidebar, "Tabs", {14, 100, sidebar.size.x - 28, 250});
    std::vector<UI::TabButtonOption*> tabs;
    for (std::size_t index = 0; index < kTabNames.size(); ++index) {
        tabs.push_back(&AddTab(list, index));
    }
    return {list.Add<UI::TabSwitcherManager>({.tabButtonList = tabs}), tabs};
}

}  // namespace Quillmar::ZOLT::Scene
