#include <unistd.h>

#include "Runtime/Client/Scripts/KavrinClientManager.h"
#include "Runtime/Client/Scripts/Signaling/AndroidSignalingHandler.h"
#include "Runtime/Client/Scripts/Signaling/SampleSignaling.h"
#include "engine/Messages.h"
#include "support/Background.h"
#include "tests/fixtures/EngineTest.h"
#include "tests/fixtures/TcpServer.h"
#include "tests/fixtures/TestClient.h"
#include "tests/fixtures/WaitFor.h"

namespace {

using namespace Quillmar::Kavrin::Client;
namespace TestClient = Fixtures::TestClient;
using Samples::Signaling::SampleSignaling;
using Signaling::AndroidSignalingHandler;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;

// Gives a test a fresh manager, whose launch arguments can be read back through Launch. The same
// fixture also serves the Bridge tests under another name.
class ClientManager : public Fixtures::EngineTest {
protected:
    ClientManager() {
        TestClient::Reset();
        CreateManager();
    }
    // The transport is held in a static member, so one left there would still be active in the
    // next test.
    ~ClientManager() override { AndroidSignalingHandler::AndroidSignaling.Set(nullptr); }

    /// Its events are noted among the platform's calls.
    void CreateManager() {
        Restart();
        manager = &app->root.AddChild("Client").Add<KavrinClientManager>();
        manager->SwitchingToNative.Add([this] { platform.Note("switching"); });
        manager->OnKavrinTerminated.Add([this] { platform.Note("terminated"); });
        // The last note thus carries the manager's verdict: "back, failed" or plain "back". Tests
        // read the outcome of a connection from it.
        manager->SwitchedToEngine.Add(
            [this] { platform.Note(manager->Client()->HasConnectionFailed() ? "back, failed" : "back"); });
        // Drops what the setup itself caused, so that tests can compare complete lists.
        platform.calls.clear();
        log.Clear();
    }

    // Hands over the current `parameters`, starts a connection and gives the arguments of the
    // newest launch. No frame is run in between, so the launch must have happened by the time
    // StartConnection returns.
    Engine::JavaObject::Arguments Launch(const std::string& address, std::uint32_t port) {
        manager->SetKavrinSettings(parameters);
        manager->StartConnection(address, port, 15);
        return platform.launches.at(platform.launches.size() - 1);
    }

    KavrinClientManager* manager = nullptr;
    std::shared_ptr<KavrinClientParameters> parameters = std::make_shared<KavrinClientParameters>();
};

// Follows one session through launch, signaling in both directions, the end of signaling and the
// return to the engine.
TEST_F(ClientManager, GoesTheWholeRoad) {
    Fixtures::TcpServer server;
    EXPECT_THAT(Launch("127.0.0.1", server.Port()),
                ElementsAre("127.0.0.1", std::to_string(server.Port()), "GL_SRGB8_ALPHA8", "false", "15",
                            "false", "Test Headset", "3600", "DovraCodecType_AUTO", R"({"IceServers":[]})"));
    // Takes the calls out of the list, so that the check at the end of the test sees only those of
    // the way back.
    EXPECT_THAT(std::exchange(platform.calls, {}),
                ElementsAre("switching", "xr stop", "xr deinitialize", "launch"));
    EXPECT_THAT(log.Lines(), ElementsAre("[KavrinAndroidClient]: StartNativeActivity ",
                                         "[KavrinAndroidClient]: call native activity "));

    const auto native = TestClient::Registered();
    EXPECT_EQ(native.startSignaling(), 1);
    server.Accept();
    EXPECT_EQ(server.ReadFrame(), "<Kavrin>Connected</Kavrin>");
    server.SendFrame("<Sdp>offer</Sdp>");
    server.SendFrame("<IceCandidate sdp-mid='video' mline-index='0'>theirs</IceCandidate>");
    // The frames arrive on another thread, so the test waits for both before it compares them.
    ASSERT_TRUE(Fixtures::WaitFor([] { return TestClient::Received().size() == 2; }));
    EXPECT_THAT(TestClient::Received(), ElementsAre("sdp offer", "ice video 0 theirs"));

    EXPECT_EQ(native.onSdp("answer"), 1);
    EXPECT_EQ(native.onIceCandidate("video", 1, "ours"), 1);
    // Null strings must be accepted and sent as empty ones, which gives the "<Sdp />" and the
    // sdp-mid="" expected below.
    EXPECT_EQ(native.onSdp(nullptr), 1);
    EXPECT_EQ(native.onIceCandidate(nullptr, 2, nullptr), 1);
    // Signaling stops before the server has read any of the four answers. They must still arrive,
    // in order and ahead of the end of the stream.
    EXPECT_EQ(native.stopSignaling(), 1);
    for (const auto* element :
         {"<Sdp>answer</Sdp>", R"(<IceCandidate sdp-mid="video" mline-index="1">ours</IceCandidate>)",
          "<Sdp />", R"(<IceCandidate sdp-mid="" mline-index="2" />)"}) {
        // Only the end of a frame is compared, which leaves open what stands ahead of the element,
        // such as an XML declaration.
        EXPECT_THAT(server.ReadFrame(), Optional(EndsWith(element)));
    }
    EXPECT_EQ(server.ReadFrame(), std::nullopt);
    ASSERT_TRUE(log.WaitFor("Signaling Disconnected!"));

    log.Clear();
    // The message comes from a foreign thread, as a native one would. Joining that thread first
    // makes sure that the message has been sent before the frames run.
    std::thread([] { Engine::SendMessage({"Client", "NativeMessageReceived", "Disconnected"}); }).join();
    RunFrames();
    EXPECT_THAT(platform.calls, ElementsAre("terminated", "pause 1000", "xr initialize", "xr start", "back"));
    EXPECT_THAT(log.Lines(), ElementsAre("[KavrinClientManager]: Message received:Disconnected",
                                         "[KavrinClientManager]:Reinitialized OpenXR!\n"));
}

TEST_F(ClientManager, TurnsTheParametersIntoLaunchTexts) {
    const auto servers = std::make_shared<IceServerList>();
    // The parameters share the server list, which is filled only afterwards. The launch must show
    // the entries, so the list has to be read at launch time and not when the parameters are
    // built.
    parameters =
        std::make_shared<KavrinClientParameters>(UINT32_MAX, CodecSettings::H264, true, nullptr, " Mine ",
                                                 ColorSpaceSetting::Linear, true, false, servers);
    *servers = {{"stun:a", "", ""}, {"turn:b", "\"me\"", "secret"}};
    // The port 0, the spaces around the name and the largest 32-bit number must pass unchanged,
    // while the quotes in the user name must be escaped in the JSON text.
    EXPECT_THAT(Launch("anything", 0),
                ElementsAre("anything", "0", "GL_RGBA8", "false", "15", "true", " Mine ", "4294967295",
                            "DovraCodecType_H264",
                            R"({"IceServers":[{"Url":"stun:a","Username":"","Credential":""},)"
                            R"({"Url":"turn:b","Username":"\"me\"","Credential":"secret"}]})"));
    EXPECT_FALSE(parameters->ReceiveDepth);
    // The mask has eight characters for a secret of six, so it does not give away the length.
    EXPECT_EQ(servers->back().ToString(), "URL:turn:b\nUName:\"me\"\nCred:********");

    const std::pair<int, std::string> codecs[] = {{2, "H265"},       {3, "AV1"},  {4, "AV1_10Bit"},
                                                  {5, "H265_10Bit"}, {6, "AUTO"}, {-1, "AUTO"}};
    for (const auto& [number, name] : codecs) {
        // The cast allows numbers such as -1, for which the launch text must fall back to AUTO.
        parameters->PreferredCodec = static_cast<CodecSettings>(number);
        EXPECT_EQ(Launch("", 0).at(8), "DovraCodecType_" + name);
    }
}

// The end counts as orderly when the message contains "disconnected" in any letter case.
// "Disconnect" lacks the last two letters and therefore counts as a failure, as does an empty
// message.
TEST_F(ClientManager, JudgesEachEndByItsMessageAlone) {
    const std::pair<const char*, const char*> endings[] = {{"", "back, failed"},
                                                           {"peer DISCONNECTED.", "back"},
                                                           {"Disconnect", "back, failed"},
                                                           {"disconnected", "back"}};
    for (const auto& [message, outcome] : endings) {
        Launch("", 0);
        manager->NativeMessageReceived(message);
        // No frame is run after the message, so the whole return must be over when
        // NativeMessageReceived comes back.
        EXPECT_EQ(platform.calls.back(), outcome) << message;
    }
}

TEST_F(ClientManager, AFailedLaunchGivesTheDisplayBack) {
    platform.failing = {"launch"};
    for (const bool hasActivity : {true, false}) {
        platform.hasActivity = hasActivity;
        // A new manager for each round also clears the calls and the log, on which the exact list
        // and the count of one error depend.
        CreateManager();
        manager->StartConnection("127.0.0.1", 1, 15);
        // Whether the failed attempt itself is noted does not matter here, so it is taken out
        // before the lists are compared.
        std::erase(platform.calls, "launch");
        EXPECT_THAT(platform.calls, ElementsAre("switching", "xr stop", "xr deinitialize", "terminated",
                                                "pause 1000", "xr initialize", "xr start", "back, failed"));
        EXPECT_EQ(log.Errors().size(), 1);
        EXPECT_EQ(log.Count("call native activity"), 0);
    }
}

// Two routines wait on a client that has not been given a connection. Frames alone must not launch
// anything, and one StartConnection must lead to exactly one launch, not one for each routine.
TEST_F(ClientManager, ALaunchWaitsForItsOwnStartConnection) {
    KavrinAndroidClient client;
    manager->StartRoutine(client.StartNativeActivity());
    manager->StartRoutine(client.StartNativeActivity());
    RunFrames(2);
    EXPECT_THAT(platform.launches, IsEmpty());

    client.StartConnection("", 0, 60);
    RunFrames(3);
    ASSERT_EQ(platform.launches.size(), 1);
    EXPECT_EQ(platform.launches[0].at(2), "GL_RGBA8");
    EXPECT_EQ(platform.launches[0].at(4), "60");
}

// A failing step is logged but must not hold up the next one, and it does not turn an orderly end
// into a failed one.
TEST_F(ClientManager, GoesOnWhenEveryXrStepFails) {
    platform.failing = {"xr stop", "xr deinitialize", "xr initialize", "xr start"};
    Launch("", 0);
    manager->NativeMessageReceived("Disconnected");
    EXPECT_EQ(platform.calls.back(), "back");
    EXPECT_THAT(log.Errors(),
                ElementsAre("[DOVRAOpenXRManager] : Could not stop the Engine's OpenXR session.",
                            "[DOVRAOpenXRManager] : Could not deinitialize the Engine's OpenXR Loader.",
                            "[DOVRAOpenXRManager] : Could not initialize the Engine's OpenXR Loader.",
                            "[DOVRAOpenXRManager] : Could not start the Engine's OpenXR session."));
}

using XrHandOver = Fixtures::EngineTest;

TEST_F(XrHandOver, ReportsOnTheRequestedStepsOnly) {
    const KavrinOpenXRManager xr;
    platform.failing = {"xr initialize"};
    EXPECT_TRUE(xr.InitAndStartOpenXRRuntime(false, true));
    // Initializing fails and makes the result false, yet the start is still attempted, which is
    // why "xr start" is expected twice.
    EXPECT_FALSE(xr.InitAndStartOpenXRRuntime(true, true));
    EXPECT_TRUE(xr.StopAndDeinitOpenXRRuntime(true, false));
    EXPECT_THAT(platform.calls, ElementsAre("xr start", "xr initialize", "xr start", "xr stop"));

    log.Clear();
    platform.hasXrLoader = false;
    // With no step requested, the missing loader does not matter and the result is true. The two
    // calls together leave a single error line.
    EXPECT_TRUE(xr.StopAndDeinitOpenXRRuntime(false, false));
    EXPECT_FALSE(xr.StopAndDeinitOpenXRRuntime(true, true));
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("There is no active XR loader.\n")));
}

using Bridge = ClientManager;

// Hands over the same transport twice and then another one. Events of the first must still arrive,
// each once: neither doubled by the second call nor lost after the replacement.
TEST_F(Bridge, ForwardsOnceForEachTransportItWasEverGiven) {
    const auto first = parameters->CustomSignalingImplementation;
    manager->SetKavrinSettings(parameters);
    manager->SetKavrinSettings(parameters);
    manager->SetKavrinSettings(std::make_shared<KavrinClientParameters>());
    EXPECT_NE(AndroidSignalingHandler::AndroidSignaling.Get(), first);

    first->SdpReceived("offer");
    first->IceReceived("", -1, "candidate");
    EXPECT_THAT(TestClient::Received(), ElementsAre("sdp offer", "ice  -1 candidate"));
}

TEST_F(Bridge, TurnsAFailureIntoFalseAndALine) {
    Launch("nowhere", 1);
    const auto native = TestClient::Registered();
    EXPECT_EQ(native.startSignaling(), 0);
    // Stopping succeeds even though the start before it failed.
    EXPECT_EQ(native.stopSignaling(), 1);

    parameters->CustomSignalingImplementation = nullptr;
    // The refused settings still take the old transport out of use, so the next callback gives 0
    // and logs that none is active.
    EXPECT_THROW(manager->SetKavrinSettings(parameters), Support::Error);
    EXPECT_EQ(native.onSdp("answer"), 0);
    EXPECT_THAT(log.Errors(), ElementsAre("[KavrinSignalingHandler]: 'nowhere' is not an IP address.",
                                          "[KavrinSignalingHandler]: No signaling transport is active."));
}

/// Exits while several native threads are calling back, and the transport is being replaced under them.
[[noreturn]] void QuitAmidCallbacks() {
    // Ends the process by a signal if it hangs, so that a deadlock fails the test instead of
    // stalling it.
    alarm(60);
    Engine::Log::SetSink([](auto, auto) {});
    const Fixtures::TcpServer server;
    AndroidSignalingHandler::Address.Set("127.0.0.1");
    AndroidSignalingHandler::Port = server.Port();
    const auto handOver = [] {
        AndroidSignalingHandler::InitSignalingImplementation(std::make_shared<SampleSignaling>());
    };
    // Sets a transport before the threads start, so that their first callbacks already find one.
    handOver();

    // Static, because the detached threads go on counting while the process exits.
    static std::atomic<int> rounds = 0;
    for (int thread = 0; thread < 4; ++thread) {
        std::thread([native = TestClient::Registered()] {
            for (;; ++rounds) {
                native.startSignaling();
                native.onSdp("answer");
                // Leaves time for the other threads and for the replacement to cut in between the
                // callbacks of one round.
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                native.onIceCandidate("0", 0, "candidate");
                native.stopSignaling();
            }
        }).detach();
    }
    // Each check replaces the transport once more, until the four threads together have passed 300
    // rounds.
    const bool ran = Fixtures::WaitFor([&] {
        handOver();
        return rounds > 300;
    });
    Support::StopBackgroundWork();
    // The threads are still calling at this point. Code 0 says both that enough rounds ran and
    // that the exit itself went through.
    std::exit(ran ? 0 : 1);
}

TEST(BridgeDeathTest, QuittingAmidCallbacksIsSafe) {
    // This style runs the test program anew for the child, instead of forking a process that may
    // already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(QuitAmidCallbacks(), testing::ExitedWithCode(0), "");
}

}  // namespace
