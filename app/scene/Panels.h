#pragma once

#include <array>

#include "app/scene/Widgets.h"
#include "app/ui/TabSwitcherManager.h"
#include "app/ui/ZOLTProOptionPanel.h"

/// The pieces that `BuildLauncher` puts together, each in a source file of its own. A `Build...` function
/// furnishes the empty object that it is given.
namespace Quillmar::ZOLT::Scene {

/// What the panels act through.
struct Services {
    KeyboardManager& keyboard;
    HistoryManager& history;
    VorlaCamera& camera;
    ZOLTConnectionManager& connections;
};

/// Indexed by `TabOption`; a page and its tab share the name.
inline constexpr std::array kTabNames{"Local", "Cloud", "Servers", "Bookmarks", "About"};

/// The object of a server list that its rows are cloned from.
inline constexpr const char* kRowTemplateName = "RowTemplate";

/// Adds the ground and the viewer, with camera, hands and controllers. The result sits on the viewer.
VorlaCamera& BuildSurroundings(Object& scene);

KeyboardManager& BuildKeyboard(Object& canvas);

struct Sidebar {
    UI::TabSwitcherManager& switcher;
    /// Indexed by `TabOption`.
    std::vector<UI::TabButtonOption*> tabs;
};
Sidebar BuildSidebar(Object& sidebar);

UI::ZOLTProConnectionPanel& BuildLocalPanel(Object& page, Object& optionsPage, const Services& services);

struct CloudForm {
    Engine::TextField& user;
    Engine::TextField& password;
    Engine::Button& connect;
    Engine::Button& scan;
};
CloudForm BuildCloudPanel(Object& page, KeyboardManager& keyboard);

/// Gives the Cancel button.
Engine::Button& BuildOptionsPanel(Object& page, UI::VorlaDeviceType headset,
                                  UI::ZOLTProConnectionPanel& localPanel, const Services& services);

struct ServerListWiring {
    bool onlyBookmarks;
    UI::TabSwitcherManager& tabs;
    UI::ZOLTProConnectionPanel& localPanel;
    Services services;
};
void BuildServerListPanel(Object& page, const ServerListWiring& wiring);

void BuildAboutPanel(Object& page);

/// Gives the label for the message.
Engine::Label& BuildDisconnectPanel(Object& page);
void BuildConnectingPanel(Object& page);

}  // namespace Quillmar::ZOLT::Scene
