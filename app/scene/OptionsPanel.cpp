/*
 * Builds the options page: a row of codec toggles, the default port with its Reset button, two
 * switches, and Save and Cancel. The controls are made first and handed to one ZOLTProOptionPanel,
 * together with a table of what each headset offers; Save and Reset call into that panel. Cancel
 * is wired here, because it has to undo a reset that is already stored, and its button is returned
 * so that a tab change can trigger it too.
 */
#include "app/scene/Panels.h"
#include "app/ui/FieldAids.h"
#include "app/ui/ObjectAids.h"
#include "engine/Application.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;
using enum CodecSettings;
using enum UI::VorlaDeviceType;

constexpr std::array kCodecs{Auto, H264, H265, AV1, AV1_10Bit, H265_10Bit};
// Two columns with 16 units between them fill the inner width.
constexpr float kHalfWidth = (kInnerWidth - 16) / 2;

std::vector<UI::VorlaEncoderSettings> HeadsetTable() {
    return {
        {.DeviceName = Quest2, .HasPassthrough = false, .EncoderOptions = {Auto, H264, H265}},
        {.DeviceName = Quest3S, .HasPassthrough = true, .EncoderOptions = {kCodecs.begin(), kCodecs.end()}},
        {.DeviceName = Quest3, .HasPassthrough = true, .EncoderOptions = {kCodecs.begin(), kCodecs.end()}},
        {.DeviceName = Pico4Ultra, .HasPassthrough = true, .EncoderOptions = {Auto, H264, H265, AV1}},
        {.DeviceName = LenovoVrx, .HasPassthrough = true, .EncoderOptions = {Auto, H264, H265}},
    };
}

Engine::Toggle& AddSwitch(Object& page, const std::string& name, float x, float y, std::string caption) {
    auto& toggle = AddBlankButton<Engine::Toggle>(page, name, {x, y, kHalfWidth, kControlHeight}, kSecondary);
    AddText(toggle.Owner(), {16, 0, kHalfWidth - 84, kControlHeight}, std::move(caption), {.size = 15});
    auto& track = Fill(AddBox(toggle.Owner(), "Track", {kHalfWidth - 58, 12, 44, 24}), kSunken, 12);
    auto& knob = Fill(AddBox(track.Owner(), "Knob", {3, 3, 18, 18}), kText, 9).Owner();
    toggle.Changed.Add([&](bool on) {
        track.color = on ? kAccentHovered : kSunken;
        // Measured from the middle of the track. The track is 44 wide and the knob 18, so at 10
        // the knob spans 23 to 41 and at -10 it spans 3 to 21, which is also where its box puts it
        // at first.
        knob.transform.position.x = on ? 10 : -10;
    });
    return toggle;
}

UI::ToggleEncoderOptions AddCodecToggle(Object& row, CodecSettings codec) {
    // The added 6 stands for the gap that the last toggle does not need. In a row 606 wide the
    // pitch is 102 and each toggle 96, so the sixth ends at 5 * 102 + 96 = 606.
    const float pitch = (row.size.x + 6) / kCodecs.size();
    // The place comes from the codec's enum value and not from its index in kCodecs, so the values
    // must run from 0 to one less than the number of codecs, without gaps.
    const Box box{pitch * static_cast<float>(codec), 0, pitch - 6, row.size.y};
    auto& toggle = AddBlankButton<Engine::Toggle>(row, UI::CaptionOf(codec), box, kSecondary);
    auto& object = toggle.Owner();
    // Added before the text, so that the caption lies over the mark.
    auto& mark = AddBox(object, "Mark", Inside(object), false);
    Fill(mark, kAccent, kControlRadius);
    toggle.Changed.Add([&mark](bool on) { mark.SetActive(on); });
    return {object,
            AddText(object, Inside(object, 4), "",
                    {.size = 14, .bold = true, .alignment = Engine::Alignment::Center}),
            codec};
}

// Gives the standard port when none is stored, so a reset to the standard port then compares as
// unchanged in AddCancel.
std::string StoredPort() {
    return Engine::App().preferences.GetText(ZOLTPrefsVariables::DEFAULT_PORT, kStandardPort);
}

Engine::Button& AddCancel(Object& page) {
    auto& cancel =
        AddButton(page, "Cancel", {kMargin, kButtonRow, 140, kControlHeight}, "Cancel", kSecondary);
    // Reset stores the port at once, so cancelling has to put back the one that the page opened with.
    const auto portAtOpening = std::make_shared<std::string>();
    // Taken anew at each opening. Both handlers hold the same string through the shared pointer,
    // which keeps it alive after this function returns.
    page.Add<UI::ObjectStatesEvents>().ObjectEnabled.Add([portAtOpening] { *portAtOpening = StoredPort(); });
    cancel.Clicked.Add([portAtOpening] {
        if (StoredPort() != *portAtOpening) {
            Engine::App().preferences.SetText(ZOLTPrefsVariables::DEFAULT_PORT, *portAtOpening);
        }
    });
    // Added after the handler above, so the port is back in the preferences before the page's
    // state is reverted.
    cancel.Clicked.Add({&page.Add<UI::UIEnabler>(), &UI::UIEnabler::RevertState});
    return cancel;
}

}  // namespace

Engine::Button& BuildOptionsPanel(Object& page, UI::VorlaDeviceType headset,
                                  UI::ZOLTProConnectionPanel& localPanel, const Services& services) {
    constexpr Box kCodecRow{kMargin, 136, kInnerWidth, 44};
    // Leaves 98 units of the column for the Reset button, which is 90 wide, and a gap of 8.
    constexpr Box kPort{kMargin, 228, kHalfWidth - 98, kControlHeight};
    constexpr float kSecondColumn = kRightEdge - kHalfWidth;
    AddHeading(page, "Options", "Codec and passthrough apply to every stream, the port to local ones.");

    AddCaption(page, kCodecRow, "Video codec");
    auto& codecRow = AddBox(page, "Codecs", kCodecRow);
    std::vector<UI::ToggleEncoderOptions> options;
    std::vector<Engine::Toggle*> toggles;
    for (const auto codec : kCodecs) {
        options.push_back(AddCodecToggle(codecRow, codec));
        // Points to the toggle on its own object and not into the vector, so it stays valid when
        // options grows.
        toggles.push_back(&options.back().OptionHolder.Require<Engine::Toggle>());
    }

    AddCaption(page, kPort, "Default port");
    auto& port = AddField(page, "Port", kPort, "None", services.keyboard);
    port.Owner().Add<UI::IpAddressInputField>();
    auto& passthrough = AddSwitch(page, "Passthrough", kMargin, 292, "Passthrough (AR view)");

    auto& panel = page.Add<UI::ZOLTProOptionPanel>({
        .toggle = AddSwitch(page, "ShowPort", kSecondColumn, kPort.y, "Ask for the port each time"),
        .passToggle = passthrough,
        .passToggleParent = passthrough.Owner(),
        .port = port,
        .encoder = codecRow.Add<Engine::ToggleCollection>({.toggles = toggles}),
        .zoltProConnectionPanel = localPanel,
        .zoltConnectionManager = services.connections,
        .vorlaCamera = services.camera,
        .deviceName = headset,
        .options = options,
        .headsetEncoderOptionsList = HeadsetTable(),
    });

    AddButton(page, "ResetPort", {kMargin + kHalfWidth - 90, kPort.y, 90, kControlHeight}, "Reset",
              kSecondary)
        .Clicked.Add({&panel, &UI::ZOLTProOptionPanel::ResetPort});
    AddButton(page, "Save", {kRightEdge - 180, kButtonRow, 180, kControlHeight}, "Save", kPrimary)
        .Clicked.Add({&panel, &UI::ZOLTProOptionPanel::Save});
    return AddCancel(page);
}

}  // namespace Quillmar::ZOLT::Scene
