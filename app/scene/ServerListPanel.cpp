#include "app/scene/Icons.h"
#include "app/scene/Panels.h"
#include "app/ui/ColorChangers.h"
#include "app/ui/ServerIPButton.h"
#include "app/ui/ServerIPScrollListLoader.h"
#include "engine/ScrollView.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;
using UI::ServerIPButton;

struct Wording {
    const char* title;
    const char* subtitle;
    const char* empty;
    const char* advice;
};

constexpr Wording kServers{"Servers", "Every server that you have connected to.", "No servers yet",
                           "Connect to one under Local, and it will be listed here."};
constexpr Wording kBookmarks{"Bookmarks", "The servers that you want close at hand.", "No bookmarks yet",
                             "Mark a server under Servers, and it will be listed here."};

void BuildRow(Object& row, KeyboardManager& keyboard, UI::ZOLTProConnectionPanel& localPanel) {
    row.size = {kInnerWidth, 56};
    Fill(row, kRaised, 12);

    auto& bookmark = AddBlankButton(row, "Bookmark", {8, 8, 40, 40}, kQuiet);
    auto& address = AddText(row, {54, 8, 190, 40}, "", {.size = 15, .bold = true});
    address.Owner().name = "Address";
    auto& label = AddField(row, "Label", {248, 8, 226, 40}, "Add a label", keyboard);
    auto& remove = AddBlankButton(row, "Remove", {482, 8, 40, 40}, kQuiet);
    AddIcon(remove.Owner(), 20, Icons::kRemove, kMuted);
    remove.Owner().Add<UI::ChildrenSpriteColorChanger>({kMuted, kError, kError});
    auto& connect = AddButton(row, "Connect", {530, 8, 100, 40}, "Connect", kPrimary);

    auto& server = row.Add<ServerIPButton>({
        .ipAdressText = address,
        .labelNameText = label,
        .bookmarked = AddIcon(bookmark.Owner(), 20, Icons::kBookmark, kAccentText),
        .bookmarkedEnabled = Icons::kBookmarkFilled,
        .bookmarkedDisabled = Icons::kBookmark,
    });
    label.EditEnded.Add({&server, &ServerIPButton::LabelNameEditFinished});
    bookmark.Clicked.Add({&server, &ServerIPButton::BookmarkClicked});
    remove.Clicked.Add({&server, &ServerIPButton::RemoveClicked});
    connect.Clicked.Add({&server, &ServerIPButton::ConnectClicked});
    // The local page is in view afterwards, and should show the server that was used.
    connect.Clicked.Add([&] { localPanel.UpdateIpField(address.text); });
}

Object& AddEmptyNotice(Object& page, const Wording& wording, const Engine::Sprite& icon) {
    constexpr auto kCentred = Engine::Alignment::Center;
    auto& notice = AddBox(page, "Empty", {kMargin, 186, kInnerWidth, 120});
    AddIcon(notice, {(kInnerWidth - 44) / 2, 0, 44, 44}, icon, kFaint);
    AddText(notice, {0, 58, kInnerWidth, 28}, wording.empty,
            {.size = 18, .bold = true, .alignment = kCentred});
    AddText(notice, {0, 88, kInnerWidth, 24}, wording.advice,
            {.size = 15, .color = kMuted, .alignment = kCentred});
    return notice;
}

}  // namespace

void BuildServerListPanel(Object& page, const ServerListWiring& wiring) {
    // Not a whole number of rows: the cut one shows that the list goes on.
    constexpr Box kList{kMargin, 104, kInnerWidth, 340};
    const auto& wording = wiring.onlyBookmarks ? kBookmarks : kServers;
    AddHeading(page, wording.title, wording.subtitle);

    auto& list = AddBox(page, "List", kList);
    auto& content = list.AddChild("Rows");
    auto& thumb = Fill(AddBox(page, "Track", {kRightEdge + 14, kList.y, 6, kList.height}).AddChild("Thumb"),
                       kOutline, 3)
                      .Owner();
    thumb.size.x = 6;
    list.Add<Engine::BoxCollider>();
    list.Add<Engine::ScrollView>({.content = content, .thumb = thumb, .gap = 6});

    const auto recipe = [wiring](Object& row) { BuildRow(row, wiring.services.keyboard, wiring.localPanel); };
    page.Add<UI::ServerIPScrollListLoader>({
        .zoltConnectionManager = wiring.services.connections,
        .emptyListFeedback =
            AddEmptyNotice(page, wording, wiring.onlyBookmarks ? Icons::kBookmark : Icons::kList),
        .serverIpScrollListContent = content,
        .serverItemTemplate = page.AddChild("Templates", false).AddTemplate(kRowTemplateName, recipe),
        .onlyShowBookmarked = wiring.onlyBookmarks,
        .historyManager = wiring.services.history,
        .tabSwitcherManager = wiring.tabs,
    });
}

}  // namespace Quillmar::ZOLT::Scene
