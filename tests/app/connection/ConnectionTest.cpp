#include "app/connection/ZOLTConnectionManager.h"
#include "app/signaling/ZOLTProCloudSignaling.h"
#include "tests/fixtures/SceneTest.h"

namespace {

using namespace Quillmar::ZOLT;
using Cloud = Signaling::ZOLTProCloudSignaling;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Connection : public Fixtures::SceneTest {
protected:
    static bool IsOnCloudTransport() {
        return std::dynamic_pointer_cast<Cloud>(Bridge::AndroidSignaling.Get()) != nullptr;
    }

    void LogIn() {
        hand.Click("Tabs/Cloud");
        Field("Cloud/User").SetText("ann");
        Field("Cloud/Password").SetText("hunter2");
        hand.Click("Cloud/Connect");
    }
};

TEST_F(Connection, ALocalConnectLaunchesAndLocksTheMenuUntilTheEnd) {
    hand.Fill("Local/Address", "127.0.0.2");
    hand.Click("Local/Connect");
    EXPECT_THAT(platform.launches, ElementsAre(ElementsAre("127.0.0.2", "9999", _, "false", "15", "false",
                                                           "Test Headset", "3600", "DovraCodecType_AUTO",
                                                           HasSubstr("\"stun:127.0.0.1:19302\""))));
    EXPECT_ANY_THROW(hand.Click("Tabs/Cloud"));
    EXPECT_EQ(EndStream(), "You have been disconnected!");

    const auto first = Bridge::AndroidSignaling.Get();
    hand.Click("Local/Connect");
    EXPECT_NE(Bridge::AndroidSignaling.Get(), first);
    Cloud::ERROR_MESSAGE.Set("Not about this stream");
    EXPECT_EQ(EndStream("Timeout"), "Connection has failed!");
}

TEST_F(Connection, ALoginNeedsBothFieldsAndOnlyTheNameIsRemembered) {
    hand.Click("Tabs/Cloud");
    hand.Fill("Cloud/User", "ann");
    hand.Click("Cloud/Connect");
    EXPECT_EQ(Dismiss(), "Login or password cannot be empty.");

    hand.Fill("Cloud/Password", "hunter2");
    Click({"Cloud/ShowPassword", "Cloud/Connect"});
    EXPECT_THAT(platform.launches, ElementsAre(ElementsAre("0.0.0.0", "9999", _, _, "60", _, _, _, _, _)));
    EXPECT_EQ(Cloud::CURRENT_USERNAME.Get(), "ann");
    EXPECT_EQ(Cloud::CURRENT_PASSWORD.Get(), "hunter2");
    EXPECT_EQ(Cloud::CURRENT_CONNECTION_TYPE, Cloud::ConnectionType::UserName);

    Relaunch();
    hand.Click("Tabs/Cloud");
    EXPECT_EQ(Hand::Read("Cloud/User"), "ann");
    EXPECT_EQ(Hand::Read("Cloud/Password"), "");
    EXPECT_EQ(log.Count("hunter2"), 0);
}

TEST_F(Connection, ACloudFailureIsShownButNeverForALaterLaunch) {
    LogIn();
    Cloud::ERROR_MESSAGE.Set("Wrong password");
    EXPECT_EQ(EndStream("Failed"), "Wrong password");
    platform.failing = {"launch"};
    LogIn();
    EXPECT_EQ(Dismiss(), "Connection has failed!");
}

TEST_F(Connection, OnlyAWholeQrTextConnects) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://secret//ann", "Couldn't read QRcode, Please scan again."},
        {"zoltprocloud://secret", "QR code scan failed"},
        {"https://a.test/?u=zoltprocloud://secret", "QR code scan failed"},
        {"zoltprocloud://secret//", "QR code data corrupted, please try again."},
        {"zoltprocloud:////ann", "QR code data corrupted, please try again."}};
    for (const auto& [text, complaint] : cases) {
        scan(text);
        EXPECT_EQ(Dismiss(), complaint) << text;
    }
    EXPECT_THAT(platform.launches, IsEmpty());

    scan("see https://a.test/?u=zoltprocloud://secret//bob//more");
    EXPECT_EQ(platform.launches.size(), 1U);
    EXPECT_EQ(Cloud::CURRENT_TOKEN.Get(), "secret");
    EXPECT_EQ(Cloud::CURRENT_CONNECTION_TYPE, Cloud::ConnectionType::QR);
    EXPECT_EQ(Field("Cloud/User").Text(), "bob");
    EXPECT_EQ(log.Count("secret"), 0);
}

TEST_F(Connection, EachKindUsesItsOwnTransportWhateverCameBefore) {
    Visit("127.0.0.1");
    struct Kind {
        const char* name;
        bool isCloud;
        std::function<void()> connect;
    };
    const Kind kinds[] = {{"panel", false,
                           [&] {
                               Click({"Tabs/Local", "Local/Connect"});
                           }},
                          {"row", false,
                           [&] {
                               Click({"Tabs/Servers", "Servers/1/Connect"});
                           }},
                          {"login", true, [&] { LogIn(); }},
                          {"scan", true, [&] { scan("zoltprocloud://token//ann"); }}};
    for (const auto& before : kinds) {
        for (const auto& after : kinds) {
            for (const auto* kind : {&before, &after}) {
                platform.launches.clear();
                kind->connect();
                EXPECT_EQ(platform.launches.size(), 1U);
                EXPECT_EQ(IsOnCloudTransport(), kind->isCloud) << before.name << ", then " << after.name;
                EndStream();
            }
        }
    }
}

TEST_F(Connection, AStoreThatCannotBeWrittenDoesNotStopAConnect) {
    const auto file = folder.Path() / "preferences.json";
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    Visit("127.0.0.1");
    EXPECT_EQ(log.Count("could not be saved"), 1);
    EXPECT_EQ(platform.launches.size(), 1U);
}

TEST_F(Connection, TheCameraTakesTheModeAskedForLastAtTheEndOfTheFrame) {
    auto& camera = *app->root.Find<VorlaCamera>();
    camera.UpdateCameraSettings(DisplayMode::Transparent);
    EXPECT_EQ(app->mainCamera->clearMode, Engine::ClearMode::Sky);
    RunFrames();
    EXPECT_EQ(app->mainCamera->clearMode, Engine::ClearMode::SolidColor);
    EXPECT_NE(camera.Owner().Get<Engine::ArCamera>(), nullptr);
    EXPECT_FALSE(Hand::Find("Ground").IsShown());

    app->renderSettings.passthroughLayers.clear();
    camera.UpdateCameraSettings(DisplayMode::Transparent);
    camera.UpdateCameraSettings(DisplayMode::Opaque);
    RunFrames();
    EXPECT_EQ(app->mainCamera->clearMode, Engine::ClearMode::Sky);
    EXPECT_EQ(camera.Owner().Get<Engine::ArCamera>(), nullptr);
    EXPECT_TRUE(Hand::Find("Ground").IsShown());
    EXPECT_EQ(app->renderSettings.passthroughLayers.size(), 2U);
}

TEST(PrefsVariables, GetDataConvertsItsOwnArgument) {
    using Keys = ZOLTPrefsVariables;
    EXPECT_TRUE(Keys::GetData<bool>(" True "));
    EXPECT_FALSE(Keys::GetData<bool>("false"));
    EXPECT_EQ(Keys::GetData<float>("+1.5"), 1.5F);
    EXPECT_EQ(Keys::GetData<std::int64_t>("-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(Keys::GetData<bool>("yes"), Support::FormatError);
    EXPECT_THROW(Keys::GetData<float>("1.5x"), Support::FormatError);
    EXPECT_THROW(Keys::GetData<std::int64_t>("9223372036854775808"), Support::OverflowError);
}

class History : public Fixtures::EngineTest {
protected:
    static UI::ServerEntry Entry(const char* address, std::uint32_t port, const char* label = "") {
        return std::make_shared<UI::ServerIPData>(UI::ServerIPData{label, false, address, port});
    }

    ZOLTJsonReader history;
};

TEST_F(History, EntriesGoByAddressAndPortAndAreOnDiskAtOnce) {
    history.AddOrUpdateNewEntry(Entry("127.0.0.1", 1));
    history.AddOrUpdateNewEntry(Entry("127.0.0.1", 2));
    history.AddOrUpdateNewEntry(Entry("127.0.0.01", 1));
    history.AddOrUpdateNewEntry(Entry("127.0.0.1", 1, "\"é\""));
    const auto stale = history.GetItem("127.0.0.1", 2);
    history.LoadJsonFileAsync();
    history.RemoveEntry(stale);
    history.RemoveEntry(stale);
    EXPECT_EQ(Engine::Preferences(folder.Path() / "preferences.json").GetText("History"),
              R"([{"LabelName":"\"é\"","IsBookmarked":false,"IpAddress":"127.0.0.1","PortNumber":1},)"
              R"({"LabelName":"","IsBookmarked":false,"IpAddress":"127.0.0.01","PortNumber":1}])");
}

TEST_F(History, EveryDamagedTextIsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {"[{", "History.damaged"},
        {"{}", "History.damaged.1"},
        {"[null]", "History.damaged.2"},
        {R"([{"LabelName":"","IsBookmarked":false,"IpAddress":"a","PortNumber":-1}])", "History.damaged.3"}};
    for (const auto& [text, key] : cases) {
        SCOPED_TRACE(text);
        log.Clear();
        app->preferences.SetText("History", text);
        EXPECT_THAT(history.LoadJsonFileAsync(), testing::Pointee(IsEmpty()));
        history.LoadJsonFileAsync();
        EXPECT_EQ(log.Errors().size(), 1U);
        EXPECT_EQ(app->preferences.GetText(key), text);
    }
}

}  // namespace
