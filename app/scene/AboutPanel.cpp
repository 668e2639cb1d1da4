/*
 * Fills the About page from top to bottom with a heading, two paragraphs and a link. The link is a
 * plain box that gets its behaviour from components: a collider, a colour changer for its text,
 * and a button whose click calls the URL opener.
 */
#include "app/scene/Panels.h"
#include "app/ui/ColorChangers.h"
#include "app/ui/ObjectAids.h"

namespace Quillmar::ZOLT::Scene {

using namespace Theme;

void BuildAboutPanel(Object& page) {
    // The version is joined as adjacent literals, so ZOLT_VERSION_TEXT has to be a quoted string.
    AddHeading(page, "ZOLT Launcher", "Version " ZOLT_VERSION_TEXT);

    const TextStyle paragraph{.color = kMuted, .wraps = true};
    AddText(
        page, {kMargin, 120, kInnerWidth, 72},
        "A server renders the scene, and your headset shows it. This launcher calls the server, on your own "
        "network or in the cloud, and hands the display over to the stream. When the stream ends, you are "
        "back here.",
        paragraph);
    // The paragraph above ends at 120 + 72 = 192, which leaves a gap of 16; a longer text needs
    // the boxes below moved by hand.
    AddText(page, {kMargin, 208, kInnerWidth, 48},
            "The video travels over WebRTC, encrypted on its way from the server to you. Your cloud password "
            "is never stored.",
            paragraph);

    auto& link = AddBox(page, "Link", {kMargin, 276, 250, 32});
    link.Add<Engine::BoxCollider>();
    link.Add<UI::TextColorChanger>({
        .colors = {.defaultColor = kAccentText, .higlightColor = kText, .selectedColor = kAccentHovered},
        .text =
            &AddText(link, Inside(link), "Read the WebRTC standard ↗", {.color = kAccentText, .bold = true}),
    });
    auto& url = link.Add<UI::OpenUrl>({.url = "https://www.w3.org/TR/webrtc/"});
    link.Add<Engine::Button>().Clicked.Add({&url, &UI::OpenUrl::OpenUrlClick});
}

}  // namespace Quillmar::ZOLT::Scene
