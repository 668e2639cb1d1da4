/*
 * Builds the page for connecting to a server on the local network, with address and port fields,
 * an error line and two buttons. It has a wide address field and a narrower one that leaves room
 * for the port, and Mirror keeps their texts equal. The error line starts hidden and is hidden
 * again by an edit, by Options and by Connect. The returned panel does the connecting and is also
 * used by the options and the server lists.
 */
#include "app/scene/Icons.h"
#include "app/scene/Panels.h"
#include "app/ui/FieldAids.h"

namespace Quillmar::ZOLT::Scene {
namespace {

using namespace Theme;

// Used once in each direction. An edit in one field sets the other, whose own change then finds
// equal texts and stops, so the two do not call each other endlessly.
void Mirror(Engine::TextField& from, Engine::TextField& to) {
    from.ValueChanged.Add([&] {
        // Setting even the same text would move the caret of the field that is being edited.
        if (to.Text() != from.Text()) {
            to.SetText(from.Text());
        }
    });
}

}  // namespace

UI::ZOLTProConnectionPanel& BuildLocalPanel(Object& page, Object& optionsPage, const Services& services) {
    constexpr float kFieldRow = 144;
    constexpr float kPortWidth = 150;
    AddHeading(page, "Connect to a server", "Stream from a rendering server on your network.");

    auto& error = AddBox(page, "Error", {kMargin, kFieldRow + 60, kInnerWidth, 24}, false);
    AddIcon(error, {0, 3, 18, 18}, Icons::kAlert, kError);
    auto& errorText = AddText(error, {26, 0, kInnerWidth - 26, 24}, "", {.size = 15, .color = kError});

    // The captions live in the holders, so that they come and go with their fields.
    const auto addField = [&](const char* name, const Box& box, const char* caption,
                              const char* example) -> auto& {
        auto& field = AddField(page, name, box, example, services.keyboard);
        auto& holder = *field.Owner().Parent();
        AddCaption(holder, Inside(holder), caption);
        field.Owner().Add<UI::IpAddressInputField>();
        field.ValueChanged.Add([&error] { error.SetActive(false); });
        return field;
    };
    const auto addAddress = [&](float width) -> auto& {
        return addField("Address", {kMargin, kFieldRow, width, kControlHeight}, "Server address",
                        "For example 192.168.1.20");
    };
    // Each layout has an address field, but to the user they are one.
    auto& longAddress = addAddress(kInnerWidth);
    // Narrower by the port's 150 units and a gap of 16, because the port field stands in the same
    // row at the right edge.
    auto& shortAddress = addAddress(kInnerWidth - kPortWidth - 16);
    Mirror(longAddress, shortAddress);
    Mirror(shortAddress, longAddress);

    auto& panel = page.Add<UI::ZOLTProConnectionPanel>({
        .errorPanel = error,
        .errorText = errorText,
        .longIpText = longAddress,
        .shortText = shortAddress,
        .portText = addField("Port", {kRightEdge - kPortWidth, kFieldRow, kPortWidth, kControlHeight}, "Port",
                             kStandardPort),
        .zoltConnectionHandler = services.connections,
    });

    AddText(page, {kMargin, 268, kInnerWidth, 48},
            "Servers that you connect to are remembered under Servers. The port, the video codec and "
            "passthrough are under Options.",
            {.size = 14, .color = kFaint, .wraps = true});

    AddButton(page, "Options", {kMargin, kButtonRow, 140, kControlHeight}, "Options", kSecondary)
        .Clicked.Add([&] {
            // This page stays active, since the options page lies over it.
            error.SetActive(false);
            optionsPage.SetActive(true);
        });
    AddButton(page, "Connect", {kRightEdge - 180, kButtonRow, 180, kControlHeight}, "Connect", kPrimary)
        .Clicked.Add([&error, &panel, &connections = services.connections] {
            // The old error goes first, so that one raised by this attempt stays visible. The
            // transport is prepared before the connect. The capture names the connection manager
            // itself, because the Services object is gone by the time of a click.
            error.SetActive(false);
            connections.StartLocal();
            panel.OnConnectPressed();
        });
    return panel;
}

}  // namespace Quillmar::ZOLT::Scene
