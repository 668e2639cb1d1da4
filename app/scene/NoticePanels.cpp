/*
 * Builds two pages that share one look, a round badge above a centred message: a disconnect notice
 * with a Close button, and a connecting notice without one.
 */
#include "app/scene/Icons.h"
#include "app/scene/Panels.h"
#include "app/ui/ObjectAids.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;

Engine::Label& AddNotice(Object& page, const Engine::Sprite& icon, std::string text) {
    auto& badge = Fill(AddBox(page, "Badge", {(kPageWidth - 80) / 2, 96, 80, 80}), kRaised, 40).Owner();
    AddIcon(badge, 40, icon, kAccentText);
    auto& message =
        AddText(page, {kMargin, 192, kInnerWidth, 72}, std::move(text),
                {.size = 22, .bold = true, .alignment = Engine::Alignment::Center, .wraps = true});
    message.Owner().name = "Message";
    return message;
}

}  // namespace

// The message starts empty; the label is returned so that the connection manager can use it as its
// error text.
Engine::Label& BuildDisconnectPanel(Object& page) {
    AddButton(page, "Close", {(kPageWidth - 180) / 2, 288, 180, kControlHeight}, "Close", kPrimary)
        .Clicked.Add({&page.Add<UI::UIEnabler>(), &UI::UIEnabler::RevertState});
    return AddNotice(page, Icons::kInfo, "");
}

void BuildConnectingPanel(Object& page) {
    AddNotice(page, Icons::kHeadset, "Connecting…");
}

}  // namespace Quillmar::ZOLT::Scene
