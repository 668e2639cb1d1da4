/*
 * Assembles the launcher: camera, client, managers, and a rig that carries the menu and the
 * keyboard. Objects are built in the order in which they need each other, so the keyboard comes
 * before the fields, the cloud panel before the connection manager, and the local panel before the
 * options and the server lists. Events are wired once all of these exist, then the first tab is
 * chosen and the scene is shown. The handlers outlive BuildLauncher, so they may hold on to scene
 * objects but not to its local variables.
 */
#include "app/scene/Launcher.h"

#include "app/keyboard/ZOLTVirtualKeyboard.h"
#include "app/scene/Panels.h"
#include "app/ui/CanvasScaleController.h"
#include "app/ui/ObjectAids.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;
using GlobalGUI::VirtualKeyboard::ZOLTVirtualKeyboard;
using Kavrin::Client::KavrinClientManager;

constexpr float kSidebarWidth = 210;
constexpr float kRim = 6;
// The keyboard has its fixed place below the menu, where it can cover no field.
constexpr float kMenuHeightAboveEyes = 0.288F;
constexpr float kKeyboardHeightAboveEyes = -0.484F;

// The height is in the rig's units, while whatever lies on the canvas is measured in layout units,
// which the scale turns into metres.
Object& AddCanvas(Object& rig, const std::string& name, float height) {
    auto& canvas = rig.AddChild(name);
    canvas.transform = {.position = {0, height, 0}, .scale = glm::vec3(kMetresPerUnit)};
    canvas.Add<Engine::Raycaster>();
    canvas.Add<Engine::BoxCollider>();
    return canvas;
}

KeyboardManager& AddKeyboard(Object& rig) {
    auto& keyboard = BuildKeyboard(AddCanvas(rig, "Keyboard", kKeyboardHeightAboveEyes));
    // A sibling of the keyboard's canvas and not its child, so that hiding the canvas leaves
    // ZOLTVirtualKeyboard active. Both use the same height and have to move together.
    auto& place = rig.AddChild("KeyboardPlace");
    place.transform.position.y = kKeyboardHeightAboveEyes;

    auto& keyboards = place.Add<ZOLTVirtualKeyboard>();
    keyboards.KeyboardSpawnPosition = &place;
    keyboards.KeyboardManager = keyboards.CurrentKeyboardManager = &keyboard;
    return keyboard;
}

/// The menu's pages, all hidden. The last three lie over the others.
struct Pages {
    explicit Pages(Object& menu)
        : local(Add(menu, kTabNames[0])),
          cloud(Add(menu, kTabNames[1])),
          servers(Add(menu, kTabNames[2])),
          bookmarks(Add(menu, kTabNames[3])),
          about(Add(menu, kTabNames[4])),
          options(Add(menu, "Options")),
          connecting(Add(menu, "Connecting")),
          disconnect(Add(menu, "Disconnect")) {}

    static Object& Add(Object& menu, const std::string& name) {
        auto& page = AddBox(menu, name, {kSidebarWidth + kRim, kRim, kPageWidth, kPageHeight}, false);
        page.Add<Engine::BoxCollider>();
        // The radius is smaller than the menu's by the rim, which keeps the two curves at an even
        // distance around a corner.
        Fill(page, kPanel, kPanelRadius - kRim);
        return page;
    }

    // The pages are created in the order of this declaration, whatever the order in the
    // constructor, so the three that lie over the others must stay last. A copy of Pages refers to
    // the same objects.
    Object &local, &cloud, &servers, &bookmarks, &about, &options, &connecting, &disconnect;
};

void WireTabs(const Sidebar& sidebar, const Pages& pages, Engine::Button& cancelOptions) {
    // Must follow the order of sidebar.tabs, since page and tab are matched by index.
    const std::array tabPages{&pages.local, &pages.cloud, &pages.servers, &pages.bookmarks, &pages.about};
    for (std::size_t index = 0; index < tabPages.size(); ++index) {
        auto* page = tabPages[index];
        sidebar.tabs[index]->onTabSelected.Add([page] { page->SetActive(true); });
        sidebar.tabs[index]->onTabDeselected.Add([page] { page->SetActive(false); });
    }
    // Pages is captured by value because the caller's copy is gone by the time a tab is clicked.
    sidebar.switcher.PanelSwitched.Add([pages, &cancelOptions](UI::TabOption) {
        // Leaving an open options page counts as Cancel, so a port that was reset there is put
        // back. The check matters: with the page closed, Cancel would restore the port of its last
        // opening over one stored since.
        if (pages.options.IsActive()) {
            cancelOptions.Clicked.Raise();
        }
        pages.disconnect.SetActive(false);
    });
}

/// While the native client has the display, the menu says so and takes no input.
void WireStreaming(KavrinClientManager& client, ZOLTConnectionManager& connections, Object& connecting) {
    client.SwitchingToNative.Add([&] {
        connecting.SetActive(true);
        connections.EnableInputUI(false);
    });
    client.SwitchedToEngine.Add([&] { connections.EnableInputUI(true); });
}

}  // namespace

Launcher BuildLauncher(const Settings& settings) {
    // Hidden until it is whole, so that no component is enabled before its neighbours exist.
    auto& scene = Engine::App().root.AddChild("Scene", false);
    auto& camera = BuildSurroundings(scene);
    auto& client = scene.AddChild(kClientManagerName).Add<KavrinClientManager>();
    auto& managers = scene.AddChild("Managers");
    auto& history = managers.Add<HistoryManager>();

    auto& rig = scene.AddChild("Rig");
    rig.Add<UI::CanvasScaleController>({.minDistance = kViewingDistance,
                                        .maxDistance = kFarthestViewingDistance,
                                        .minScale = 1,
                                        .maxScale = 1.9F});
    auto& keyboard = AddKeyboard(rig);
    auto& menu = AddCanvas(rig, "Menu", kMenuHeightAboveEyes);
    menu.size = {kSidebarWidth + kPageWidth + 2 * kRim, kPageHeight + 2 * kRim};
    FillOutlined(menu, kSidebar, kPanelRadius);

    const auto sidebar = BuildSidebar(AddBox(menu, "Sidebar", {kRim, kRim, kSidebarWidth, kPageHeight}));
    const Pages pages(menu);
    // Takes the keyboard alone because Services also needs the connection manager, which in turn
    // needs this panel's user and password fields.
    const auto cloud = BuildCloudPanel(pages.cloud, keyboard);
    auto& connections = managers.Add<ZOLTConnectionManager>({
        .canvasGroup = &menu.Add<Engine::Group>(),
        .disconnectPanel = pages.disconnect,
        .reconnectPanel = pages.connecting,
        .errorText = &BuildDisconnectPanel(pages.disconnect),
        .dovraClientManager = client,
        .loginText = cloud.user,
        .passowrdText = cloud.password,
        .historyManager = history,
        .vorlaCamera = camera,
        .stunHost = settings.stunHost,
    });

    const Services services{keyboard, history, camera, connections};
    auto& localPanel = BuildLocalPanel(pages.local, pages.options, services);
    auto& cancelOptions = BuildOptionsPanel(pages.options, settings.headset, localPanel, services);
    // The two list pages are built alike; the leading flag, false here and true for the bookmarks,
    // tells them apart.
    BuildServerListPanel(pages.servers, {false, sidebar.switcher, localPanel, services});
    BuildServerListPanel(pages.bookmarks, {true, sidebar.switcher, localPanel, services});
    BuildAboutPanel(pages.about);
    BuildConnectingPanel(pages.connecting);
    WireTabs(sidebar, pages, cancelOptions);
    WireStreaming(client, connections, pages.connecting);

    // A connect uses whichever transport was prepared last, so each kind prepares its own just before. A row
    // does so by switching to the local tab; at start-up this also applies the stored view.
    pages.local.Add<UI::ObjectStatesEvents>().ObjectEnabled.Add(
        {&connections, &ZOLTConnectionManager::StartLocal});
    // StartCloud has to stay the first of the two handlers, so that the transport is prepared
    // before the connect.
    cloud.connect.Clicked.Add({&connections, &ZOLTConnectionManager::StartCloud});
    cloud.connect.Clicked.Add({&connections, &ZOLTConnectionManager::CloudConnectUserName});
    // Copied both into the button's handler and into the returned Launcher, so the user's scan and
    // a text delivered by the host take the same path.
    const auto scan = [&connections](const std::string& text) {
        connections.StartCloud();
        connections.CloudConnectToken(text);
    };
    cloud.scan.Clicked.Add([scan, read = settings.readQrCode] { scan(read()); });

    // Chosen while the scene is still hidden, so the local page is first enabled by the SetActive
    // below, with its handlers already in place.
    sidebar.tabs.front()->PanelSwitched(UI::TabOption::ConnectionPanel);
    scene.SetActive(true);
    return {camera.Owner(), scan};
}

}  // namespace Quillmar::ZOLT::Scene
