/*
 * Builds the cloud login page and returns its fields and buttons to the caller, which has to
 * attach the actions, as no click on Connect or Scan is handled here. The one behaviour wired up
 * on the page is the masking of the password: a toggle drives it, and hiding the page switches the
 * toggle off.
 */
#include "app/scene/Icons.h"
#include "app/scene/Panels.h"
#include "app/ui/FieldAids.h"
#include "app/ui/ObjectAids.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;

void AddShowPassword(Object& page, const Box& box, Engine::TextField& password) {
    auto& toggle = AddBlankButton<Engine::Toggle>(page, "ShowPassword", box, kSecondary);
    auto& eye = AddIcon(toggle.Owner(), 22, Icons::kEye, kMuted);
    auto& mask = toggle.Owner().Add<UI::ShowPassword>({.userPassword = password});
    // Masks the password at the start, since the handler below runs only when the toggle changes.
    mask.HideUserPassword();
    // The handlers outlive this call; what they capture by reference are components on the page's
    // objects, not locals.
    toggle.Changed.Add([&](bool shown) {
        shown ? mask.ShowUserPassword() : mask.HideUserPassword();
        eye.color = shown ? kAccentText : kMuted;
    });
    // Whoever comes back to this page finds the password masked again.
    page.Add<UI::ObjectStatesEvents>().ObjectDisabled.Add([&] { toggle.SetOn(false); });
}

}  // namespace

CloudForm BuildCloudPanel(Object& page, KeyboardManager& keyboard) {
    constexpr Box kUser{kMargin, 144, kInnerWidth, kControlHeight};
    // The 64 units taken off make room for the 56-unit eye button and a gap of 8, as long as the
    // inner width ends at kRightEdge.
    constexpr Box kPassword{kMargin, 240, kInnerWidth - 64, kControlHeight};
    AddHeading(page, "Log in to the cloud",
               "Use your account, or copy the text of your QR code and paste it here.");

    AddCaption(page, kUser, "User name");
    auto& user = AddField(page, "User", kUser, "Your user name", keyboard);
    // Only the user name is tied to a preference; the password field gets no loader.
    user.Owner().Add<UI::InputTextPrefsLoader>({.text = user, .prefName = "CLOUD_USER_NAME"});

    AddCaption(page, kPassword, "Password");
    auto& password = AddField(page, "Password", kPassword, "Your password", keyboard);
    AddShowPassword(page, {kRightEdge - 56, kPassword.y, 56, kControlHeight}, password);

    return {
        .user = user,
        .password = password,
        .connect = AddButton(page, "Connect", {kRightEdge - 180, kButtonRow, 180, kControlHeight}, "Connect",
                             kPrimary),
        .scan =
            AddButton(page, "Scan", {kMargin, kButtonRow, 180, kControlHeight}, "Paste QR text", kSecondary),
    };
}

}  // namespace Quillmar::ZOLT::Scene
