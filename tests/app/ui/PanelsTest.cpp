#include "app/ui/CanvasScaleController.h"
#include "app/ui/ColorChangers.h"
#include "app/ui/FieldAids.h"
#include "tests/fixtures/SceneTest.h"

namespace {

using namespace Quillmar::ZOLT::UI;
using testing::ElementsAre;
using Panels = Fixtures::SceneTest;

constexpr const char* kHidden = "(hidden)";

TEST_F(Panels, ConnectChecksTheAddressAndThenThePort) {
    constexpr const char* kBadAddress = "Invalid Ip address";
    struct Case {
        const char *address, *port, *error;
        const char* launchedPort = nullptr;
    };
    const Case cases[] = {{"", "1", "Empty Ip Address"},          {" \t\u00A0", "1", "Empty Ip Address"},
                          {"0.0.0.0", "1", kBadAddress},          {"127.0.1", "0", kBadAddress},
                          {"127.0.0.1.1", "1", kBadAddress},      {"127.0.0.", "1", kBadAddress},
                          {"127.0.0.256", "1", kBadAddress},      {"127.0.0.-1", "1", kBadAddress},
                          {"0x7f.0.0.1", "1", kBadAddress},       {"127.0.0.1:80", "1", kBadAddress},
                          {"127.0.0.1", "", "Invalid Port"},      {"127.0.0.1", "0", "Invalid Port"},
                          {"127.0.0.1", "65535", "Invalid Port"}, {"127.0.0.1", "65537", "Invalid Port"},
                          {"127.0.0.1", "8 0", "Invalid Port"},   {"127.0.0.+1", "1", kHidden},
                          {"127.0.0.1", "1", kHidden, "1"},       {"127.0.0.010", "65534", kHidden, "65534"},
                          {"127.0.0.1", " +080 ", kHidden, "80"}};
    Click({"Local/Options", "Options/ShowPort", "Options/Save"});
    for (const auto& [address, port, error, launchedPort] : cases) {
        SCOPED_TRACE(std::string(address) + " port " + port);
        platform.launches.clear();
        Field("Local/Address").SetText(address);
        Field("Local/Port").SetText(port);
        hand.Click("Local/Connect");
        EXPECT_EQ(Hand::Read("Local/Error"), error);
        ASSERT_EQ(platform.launches.size(), launchedPort ? 1U : 0U);
        if (launchedPort) {
            EXPECT_EQ(platform.launches[0][0], address);
            EXPECT_EQ(platform.launches[0][1], launchedPort);
            EndStream();
        }
    }
}

TEST_F(Panels, AnEmptyDefaultPortIsRefusedUntilItIsReset) {
    hand.Fill("Local/Address", "127.0.0.1");
    hand.Click("Local/Options");
    hand.Fill("Options/Port", "");
    Click({"Options/Save", "Local/Connect"});
    EXPECT_EQ(Hand::Read("Local/Error"), "Invalid Port");
    Click({"Local/Options", "Options/ResetPort", "Options/Save", "Local/Connect"});
    EXPECT_EQ(platform.launches.at(0).at(1), "9999");
}

TEST_F(Panels, LeavingTheOptionsUnsavedTakesBackAResetOfThePort) {
    const std::pair<const char*, const char*> cases[] = {
        {"Options/Cancel", "7000"}, {"Tabs/About", "7000"}, {"Options/Save", "9999"}};
    for (const auto& [exit, port] : cases) {
        app->preferences.SetText("DEFAULT_PORT", "7000");
        Click({"Local/Options", "Options/ResetPort", "Options/ResetPort", exit, "Tabs/Local"});
        EXPECT_EQ(app->preferences.GetText("DEFAULT_PORT"), port) << exit;
    }
}

TEST_F(Panels, TheAddressStaysWhenThePortFieldComesOrGoes) {
    for (const auto* address : {"127.0.0.4", "127.0.0.5", "", "127.0.0.6"}) {
        hand.Fill("Local/Address", address);
        Click({"Local/Options", "Options/ShowPort", "Options/Save"});
        EXPECT_EQ(Hand::Read("Local/Address"), address);
    }
}

TEST_F(Panels, SavedOptionsReachTheLaunchAndOutliveARestart) {
    hand.Fill("Local/Address", "127.0.0.3");
    Click({"Local/Options", "Options/AV1", "Options/Passthrough", "Options/ShowPort", "Options/Save"});
    EXPECT_EQ(Hand::Read("Local/Address"), "127.0.0.3");
    hand.Fill("Local/Port", "7000");
    Click({"Local/Options", "Options/H264", "Options/Cancel"});
    Relaunch();
    EXPECT_EQ(app->mainCamera->clearMode, Engine::ClearMode::SolidColor);
    hand.Click("Local/Connect");
    using testing::_;
    EXPECT_THAT(platform.launches.at(0),
                ElementsAre("127.0.0.3", "7000", _, "true", _, _, _, _, "DovraCodecType_AV1", _));
}

TEST_F(Panels, EachHeadsetIsOfferedWhatItCanDo) {
    using enum VorlaDeviceType;
    const std::pair<VorlaDeviceType, const char*> cases[] = {
        {Quest2, "Auto H264 H265 "},
        {Quest3, "Auto H264 H265 AV1 AV1_10Bit H265_10Bit Passthrough "},
        {Pico4Ultra, "Auto H264 H265 AV1 Passthrough "}};
    for (const auto& [headset, expected] : cases) {
        settings.headset = headset;
        Relaunch();
        hand.Click("Local/Options");
        std::string offered;
        for (const std::string name :
             {"Auto", "H264", "H265", "AV1", "AV1_10Bit", "H265_10Bit", "Passthrough"}) {
            offered += Hand::Find("Options/" + name).IsShown() ? name + " " : "";
        }
        EXPECT_EQ(offered, expected);
    }

    settings.headset = static_cast<VorlaDeviceType>(99);
    Relaunch();
    Click({"Local/Options", "Options/Save"});
    EXPECT_FALSE(Hand::Find("Options/Save").IsShown());
}

TEST_F(Panels, LabelsBookmarksAndRemovalsOutliveARestart) {
    for (const auto* address : {"127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
        Visit(address);
    }
    hand.Click("Tabs/Servers");
    hand.Fill("Servers/2/Label", "Lab");
    Click({"Servers/2/Bookmark", "Servers/1/Remove"});
    Visit("127.0.0.2");

    Relaunch();
    hand.Click("Tabs/Servers");
    EXPECT_EQ(Hand::Read("Servers/1/Address"), "127.0.0.2:9999");
    EXPECT_EQ(Hand::Read("Servers/2/Address"), "127.0.0.3:9999");
    EXPECT_EQ(Hand::Read("Servers/3/Address"), kHidden);
    hand.Click("Tabs/Bookmarks");
    EXPECT_EQ(Hand::Read("Bookmarks/1/Label"), "Lab");
    EXPECT_EQ(Hand::Read("Bookmarks/2/Label"), kHidden);
    hand.Click("Bookmarks/1/Bookmark");
    EXPECT_TRUE(Hand::Find("Bookmarks/Empty").IsShown());

    Click({"Tabs/Servers", "Servers/2/Connect"});
    EXPECT_EQ(platform.launches.back()[0], "127.0.0.3");
    EndStream();
    EXPECT_EQ(Hand::Read("Local/Address"), "127.0.0.3");
}

TEST_F(Panels, AServerRemovedAfterAReloadAndInMidEditStaysAway) {
    Visit("127.0.0.1");
    hand.Click("Tabs/Servers");
    app->root.Find<Quillmar::ZOLT::HistoryManager>()->GetSavedList();
    hand.Click("Servers/1/Label");
    Hand::Find("Servers/1/Remove").Require<Engine::Button>().Clicked.Raise();
    RunFrames();
    EXPECT_TRUE(Hand::Find("Servers/Empty").IsShown());
    EXPECT_EQ(app->preferences.GetText("History"), "[]");
}

TEST_F(Panels, AnUnfinishedLabelSurvivesTheRebuildOfItsRow) {
    Visit("127.0.0.1");
    Click({"Tabs/Servers", "Servers/1/Label"});
    hand.Type("Lab");
    // A quick click: pressed and released within one frame.
    app->pointer.AimAt(Hand::Find("Servers/1/Bookmark"));
    app->pointer.Press();
    app->pointer.Release();
    hand.Click("Tabs/Bookmarks");
    EXPECT_EQ(Hand::Read("Bookmarks/1/Label"), "Lab");
}

TEST_F(Panels, ARowBeyondTheViewIsReachedByScrolling) {
    for (int host = 1; host <= 9; ++host) {
        Visit("127.0.0." + std::to_string(host));
    }
    hand.Click("Tabs/Servers");
    auto& last = Hand::Find("Servers/9/Connect");
    app->pointer.AimAt(last);
    EXPECT_NE(app->pointer.Target(), &last);
    Click({"Servers/9/Remove", "Servers/8/Connect"});
    EXPECT_EQ(platform.launches.back()[0], "127.0.0.8");
}

TEST_F(Panels, EachTabShowsItsPageAlone) {
    const std::vector<std::string> names{"Cloud", "Servers", "Bookmarks", "About", "Local"};
    hand.Click("Local/Options");
    for (const auto& tab : names) {
        hand.Click("Tabs/" + tab);
        std::vector<std::string> shown;
        for (const auto& page : Hand::Find("Menu").Children()) {
            if (page->IsShown()) {
                shown.push_back(page->name);
            }
        }
        EXPECT_THAT(shown, ElementsAre("Sidebar", tab));
    }
}

TEST_F(Panels, ADestroyedTabIsNoLongerTold) {
    Hand::Find("Tabs/Local").DestroyNow();
    RunFrames();
    hand.Click("Tabs/About");
    EXPECT_TRUE(Hand::Find("Menu/About/Link").IsShown());
    EXPECT_TRUE(Hand::Find("Local/Connect").IsShown());
}

TEST_F(Panels, AnAddressWithoutAPortLeavesThePortField) {
    Click({"Local/Options", "Options/ShowPort", "Options/Save"});
    const auto& panel = *app->root.Find<Quillmar::ZOLT::UI::ZOLTProConnectionPanel>();
    panel.UpdateIpField("127.0.0.2:7000");
    panel.UpdateIpField("127.0.0.3");
    EXPECT_EQ(Hand::Read("Local/Address"), "127.0.0.3");
    EXPECT_EQ(Hand::Read("Local/Port"), "7000");
}

TEST_F(Panels, TheWifiNameIsCheckedEveryTwoSecondsAndOutlastsAFailure) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"\"Home\"", "Home"},    {"\"\"", kHidden},           {"\"", "\""},
        {std::nullopt, kHidden}, {"<unknown ssid>", kHidden}, {"\"Half", "\"Half"}};
    for (const auto& [ssid, shown] : cases) {
        platform.ssid = ssid;
        RunFrames(1, 2.1);
        EXPECT_EQ(Hand::Read("Wifi/Name"), shown);
    }
    platform.failing = {"wifi"};
    log.Clear();
    RunFrames(6, 0.75);
    EXPECT_EQ(log.Count("The Wi-Fi service is down."), 2);
    platform.isAndroid = false;
    RunFrames(1, 2.1);
    EXPECT_EQ(log.Count("This functionality is only available on Android (Oculus Quest)."), 1);
    EXPECT_EQ(Hand::Read("Wifi/Name"), "\"Half");
}

TEST_F(Panels, AControllerTakesThePlaceOfItsOwnHand) {
    const Engine::InputDevice left{true, {std::string(Engine::kLeftHandUsage)}};
    const auto& hold = Hand::Find("LeftHand");
    app->devices.Attach(left);
    app->devices.Attach(left);
    RunFrames();
    ASSERT_EQ(hold.Children().size(), 2U);
    EXPECT_TRUE(hold.Child(1).IsShown());
    EXPECT_FALSE(hold.Child(0).Require<Engine::HandMesh>().IsRunning());
    EXPECT_EQ(Hand::Find("RightHand").Children().size(), 1U);

    app->devices.Detach(left);
    EXPECT_FALSE(hold.Child(1).IsShown());
    EXPECT_TRUE(hold.Child(0).Require<Engine::HandMesh>().IsRunning());
}

TEST_F(Panels, ACanvasGrowsWithDistanceWithinItsLimits) {
    auto& canvas = app->mainCamera->Owner().AddChild("Canvas");
    canvas.Add<CanvasScaleController>({});
    for (const auto& [distance, scale] : {std::pair{0.2F, 0.5F}, {1.75F, 2.25F}, {10.0F, 4.0F}}) {
        canvas.transform.position.z = distance;
        RunFrames();
        EXPECT_FLOAT_EQ(canvas.transform.scale.y, scale);
    }
}

TEST_F(Panels, ALinkLightsUpAndOpens) {
    hand.Click("Tabs/About");
    auto& link = Hand::Find("About/Link");
    const auto& color = link.Find<Engine::Label>()->color;
    const auto atRest = color;
    hand.Click("About/Link");
    EXPECT_NE(color, atRest);
    EXPECT_THAT(platform.calls, ElementsAre(testing::StartsWith("open https://")));
    app->pointer.Aim(std::nullopt);
    EXPECT_EQ(color, atRest);
}

TEST_F(Panels, IconsChangeColourButTheirBackgroundDoesNot) {
    const Engine::Color normal{0.1F}, hovered{0.2F}, clicked{0.3F};
    auto& object = app->root.AddChild("Icons");
    auto& background = object.Add<Engine::Image>();
    const auto& icon = object.AddChild("Icon").Add<Engine::Image>();
    auto& children = object.Add<ChildrenSpriteColorChanger>({normal, hovered, clicked});
    RunFrames();
    children.OnPointerEnter();
    EXPECT_EQ(icon.color, hovered);
    EXPECT_EQ(background.color, Engine::Color(1));

    const auto& button = object.Add<Engine::Button>();
    auto& own = object.Add<SpriteColorChanger>({background, normal, hovered, clicked});
    own.SwitchColor();
    EXPECT_EQ(background.color, clicked);
    button.HoverEntered.Raise();
    EXPECT_EQ(background.color, hovered);
    own.SwitchColor();
    own.SetEnabled(false);
    button.HoverEntered.Raise();
    EXPECT_EQ(background.color, normal);
}

TEST_F(Panels, AnAddressFieldFiltersItsOwnInput) {
    auto& field = Field("Local/Address");
    field.SetText("x");
    field.Type("1a. -:.é2");
    EXPECT_EQ(field.Text(), "x1..2");
}

TEST_F(Panels, NeitherAnEmptyTextNorAPasswordIsRemembered) {
    auto& password = Field("Cloud/Password");
    password.Owner().Add<InputTextPrefsLoader>({.text = password, .prefName = "secret"});
    hand.Click("Tabs/Cloud");
    hand.Fill("Cloud/User", "ann");
    hand.Fill("Cloud/Password", "pw");
    hand.Click("Cloud/ShowPassword");
    EXPECT_EQ(Hand::Read("Cloud/Password"), "pw");
    password.Owner().Require<InputTextPrefsLoader>().Save();
    Click({"Tabs/Local", "Tabs/Cloud"});
    EXPECT_EQ(Hand::Read("Cloud/Password"), "••");
    EXPECT_FALSE(app->preferences.Has("secret"));

    hand.Fill("Cloud/User", "");
    Click({"Tabs/Local", "Tabs/Cloud"});
    EXPECT_EQ(Hand::Read("Cloud/User"), "ann");
}

}  // namespace
