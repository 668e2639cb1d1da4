// The real program, driven through scripts, with the test library as its native client.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>

#include "support/Files.h"
#include "support/Text.h"
#include "tests/fixtures/Process.h"
#include "tests/fixtures/TcpServer.h"
#include "tests/fixtures/TestCloud.h"
#include "tests/fixtures/WaitFor.h"

namespace {

using Fixtures::Process;
using Fixtures::TestCloud;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using Texts = std::vector<std::string>;
using Endpoint = TestCloud::Endpoint;

constexpr const char* kOffer = "<Sdp>the offer</Sdp>";
constexpr const char* kCandidate =
    R"(<IceCandidate sdp-mid="0" mline-index="0">the candidate</IceCandidate>)";
// Scripts that should outlive the connect end with this. The ending arrives some time after the
// click, so the wait has to come before the read. Whatever stands in front of it must close its
// own last line with a newline.
const std::string kReadEnding = "wait Disconnect/Message\nread Disconnect/Message\n";

/// An X server with the mouse in the middle of its screen.
class Screen {
public:
    // With -displayfd 1 the server picks a free display and writes its number to standard output,
    // ended by a newline. Until that newline is there, the number that Environment reads could be
    // missing or cut short.
    Screen() {
        EXPECT_TRUE(Fixtures::WaitFor([this] { return _server.Output().ends_with('\n'); }))
            << _server.Errors();
    }
    ~Screen() {
        _server.Signal(SIGTERM);
        _server.Wait();
    }

    /// The system's graphics drivers and buses are kept out: the sanitizers would report on them.
    Texts Environment() const {
        // An output of "99\n" splits into "99" and an empty piece, so the first piece gives
        // DISPLAY=:99.
        return {"DISPLAY=:" + Support::Split(_server.Output(), "\n").front(),
                "SDL_RENDER_DRIVER=software",
                "SDL_FRAMEBUFFER_ACCELERATION=0",
                "SDL_AUDIODRIVER=dummy",
                "ASAN_OPTIONS=detect_leaks=0",
                "TEST_CLIENT_END=Disconnected"};
    }

private:
    // Without -noreset the server would reset itself when its last client leaves, and each xdotool
    // run comes and goes as a client.
    Process _server{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-noreset", "-nolisten", "tcp"}};
};

class Launcher : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder.Path() / name; }

    // The data folder is the same for every launcher of a test, which is how one run sees what an
    // earlier run saved. The library is read at the time of the call, so a test that wants another
    // one sets it before this.
    Texts Command(const Texts& options) const {
        Texts command{LAUNCHER_FILE, "--data-dir",  PathOf("data"), "--native-library",
                      library,       "--stun-host", "127.0.0.1"};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    // Writes the script first, since the program is started with its path. The file is shared by
    // all calls in a test and replaced each time.
    Process Play(const std::string& script, Texts options = {}, const Texts& environment = {}) const {
        Support::ReplaceFile(PathOf("script"), script);
        options.insert(options.end(), {"--headless", "--script", PathOf("script")});
        return Process(Command(options), environment);
    }

    // Waits before it looks at the output, which is complete only once the program has ended. The
    // comparison is exact, so a read too many or too few also fails.
    static void ExpectOutput(Process& launcher, const std::string& output) {
        EXPECT_EQ(launcher.Wait(), 0) << launcher.Errors();
        EXPECT_EQ(launcher.Output(), output);
    }

    // The port must be filled in, as the server's differs from the 9999 that the launcher uses
    // when a script leaves the port alone.
    static std::string ConnectTo(const Fixtures::TcpServer& server) {
        return fmt::format(
            "click Local/Options\nclick Options/ShowPort\nclick Options/Save\n"
            "fill Local/Address 127.0.0.1\nfill Local/Port {}\nclick Local/Connect\n",
            server.Port());
    }

    // Plays the sender's half of the signalling in a fixed order: greeting, offer, answer, the
    // client's candidate, the sender's candidate. It blocks the test, so the launcher has to be
    // running already. A frame that does not come turns into an empty text and fails the
    // expectation instead of throwing.
    static void Serve(Fixtures::TcpServer& server) {
        server.Accept();
        EXPECT_EQ(server.ReadFrame(), "<Kavrin>Connected</Kavrin>");
        server.SendFrame(kOffer);
        EXPECT_THAT(server.ReadFrame().value_or(""), EndsWith("<Sdp>the answer</Sdp>"));
        EXPECT_THAT(server.ReadFrame().value_or(""), HasSubstr("the client's candidate"));
        server.SendFrame(kCandidate);
    }

    /// Gives the cloud's settings the way a deployment would: in a file.
    Texts Using(const TestCloud& cloud) const {
        // One test cloud stands behind both addresses. The single quotes make literal TOML
        // strings, in which nothing is taken as an escape.
        Support::ReplaceFile(
            PathOf("cloud.toml"),
            fmt::format("identity-url = '{0}'\nstatus-host = '{0}'\nclient-id = 'abc'\nca-file = '{1}'\n",
                        cloud.Url(), cloud.CaFile().string()));
        return {"--config", PathOf("cloud.toml")};
    }

    std::string Preferences() const { return Support::ReadFile(PathOf("data/preferences.json")); }

    Fixtures::TemporaryFolder folder;
    std::string library = TEST_CLIENT_FILE;
};

TEST_F(Launcher, RefusesABadAddressAndLaunchesNothing) {
    auto launcher = Play(
        "read Local/Error\nread Wifi/Name\nfill Local/Address 127.0.1\nclick Local/Connect\nread "
        "Local/Error\n"
        "fill Local/Address\nclick Local/Connect\nread Local/Error\n"
        "controller on\nread LeftHand/Mesh/Icon\ncontroller off\nread LeftHand/LeftController\n",
        {"--wifi-name", "Studio 5G"});
    // Six reads give six lines, in order: no error yet, the given Wi-Fi name, the complaint about
    // the three-part 127.0.1, the complaint about the field that a fill without text has emptied,
    // and one hidden part for each controller state.
    ExpectOutput(launcher, "(hidden)\nStudio 5G\nInvalid Ip address\nEmpty Ip Address\n(hidden)\n(hidden)\n");
    // A launch leaves such a line, as the options test below expects, so its absence shows that
    // neither click got that far.
    EXPECT_THAT(launcher.Errors(), Not(HasSubstr("launch: ")));
}

TEST_F(Launcher, KeepsALabelledBookmarkAcrossARestartAndConnectsFromItsRow) {
    Fixtures::TcpServer server;
    auto first = Play(ConnectTo(server) + kReadEnding +
                      "click Disconnect/Close\nclick Tabs/Servers\nfill Servers/1/Label my Rig #2\n"
                      "click Servers/1/Bookmark\nclick Tabs/Local\nfill Local/Address 127.9.9.9\n");
    Serve(server);
    ExpectOutput(first, "You have been disconnected!\n");

    auto second = Play(
        "click Tabs/Bookmarks\nread Bookmarks/1/Address\nread Bookmarks/1/Label\nclick "
        "Bookmarks/1/Connect\n" +
        kReadEnding +
        "read Local/Address\nclick Tabs/Servers\nclick Servers/1/Remove\nread Servers/1/Address\n");
    // The same listening server accepts the second launcher, so the port stored in the bookmark is
    // still right.
    Serve(server);
    ExpectOutput(second,
                 fmt::format("127.0.0.1:{}\nmy Rig #2\nYou have been disconnected!\n127.0.0.1\n(hidden)\n",
                             server.Port()));

    // A third start is needed to show that the removal was saved too, and not just taken off the
    // screen.
    auto third = Play("click Tabs/Servers\nread Servers/Empty\n");
    ExpectOutput(third, "No servers yet\n");
}

TEST_F(Launcher, PassesTheOptionsToTheLaunchAndReportsAFailedEnd) {
    auto launcher = Play(
        "click Local/Options\nclick Options/AV1_10Bit\nclick Options/Passthrough\nfill Options/Port 4242\n"
        "click Options/Save\nfill Local/Address 127.0.0.1\nclick Local/Connect\n" +
            kReadEnding,
        {}, {"TEST_CLIENT_END=No video came"});
    // The test client ends here with a text other than "Disconnected", and the launcher must
    // report that as a failure although it still exits with status 0.
    ExpectOutput(launcher, "Connection has failed!\n");
    // The port and the codec chosen in the options must each turn up in their own field between
    // the bars. The STUN host given by Command comes back with port 19302. What lies between the
    // two expected pieces is left open.
    EXPECT_THAT(launcher.Errors(), HasSubstr("launch: 127.0.0.1|4242|GL_SRGB8_ALPHA8|true|15|false|"));
    EXPECT_THAT(launcher.Errors(),
                HasSubstr(R"(|3600|DovraCodecType_AV1_10Bit|{"IceServers":[{"Url":"stun:127.0.0.1:19302",)"));
}

TEST_F(Launcher, KeepsTheDisplayWhenTheNativeLibraryDoesNotLoad) {
    // This has to come before Play, which puts the path on the command line.
    library = PathOf("broken.so");
    Support::ReplaceFile(library, "not a library");
    auto launcher = Play(
        "fill Local/Address 127.0.0.1\nclick Local/Connect\nclick Tabs/Servers\nread Servers/1/Address\n");
    // The script goes on after the failed connect: the tab still opens, the server is listed with
    // the default port, and the exit status is 0.
    ExpectOutput(launcher, "127.0.0.1:9999\n");
    EXPECT_THAT(launcher.Errors(), HasSubstr("Cannot use the native library dovra-client"));
}

// Both ways must lead to the same stream. The login costs one request and yields the cloud's
// token, while the QR text carries its token itself and must cause no login.
TEST_F(Launcher, ConnectsThroughTheCloudByLoginAndByQrTextAndKeepsTheSecrets) {
    const struct {
        std::string script;
        std::string token;
        std::size_t logins;
    } ways[]{
        {"click Tabs/Cloud\nfill Cloud/User ada\nfill Cloud/Password secret{Word}\nclick Cloud/Connect\n",
         TestCloud::kIdToken, 1},
        {"scan zoltprocloud://secret-qr-token//ada\n", "secret-qr-token", 0},
    };
    for (const auto& way : ways) {
        TestCloud cloud;
        auto launcher = Play(way.script + kReadEnding, Using(cloud));
        cloud.QueueMessage(std::string("S") + kOffer);
        // The candidate is held back until the launcher has sent two messages. Without them the
        // rest would mean nothing, so the test stops here and shows the log.
        ASSERT_TRUE(cloud.WaitForRequests(Endpoint::Message, 2)) << launcher.Errors();
        cloud.QueueMessage(std::string("I") + kCandidate);

        ExpectOutput(launcher, "You have been disconnected!\n");
        EXPECT_EQ(cloud.Requests(Endpoint::Login).size(), way.logins);
        EXPECT_EQ(cloud.Requests(Endpoint::Message).front().headers.at("Auth"), way.token);
        // The password and the QR token both contain "secret", so one search through the log and
        // the saved preferences covers both ways.
        EXPECT_THAT(launcher.Errors() + Preferences(), Not(HasSubstr("secret")));
    }
}

TEST_F(Launcher, QuitsOnASignalInTheMiddleOfAStreamOrAHeldPollAndSavesThePreferences) {
    Fixtures::TcpServer server;
    auto streaming = Play(ConnectTo(server) + kReadEnding);
    // Once the connection is accepted the server stays silent, so the signal arrives while the
    // script still waits for an ending. The empty output shows that this wait was cut off.
    server.Accept();
    streaming.Signal(SIGINT);
    ExpectOutput(streaming, "");

    TestCloud cloud;
    auto polling = Play("click Tabs/Cloud\nscan zoltprocloud://token//grace\n" + kReadEnding, Using(cloud));
    // Nothing is queued, so the poll stays open when the signal comes. Breaking it off must not be
    // logged as an error.
    ASSERT_TRUE(cloud.WaitForRequests(Endpoint::Queue));
    polling.Signal(SIGTERM);
    ExpectOutput(polling, "");
    // The name came in with the scan of this same run, so it can be in the file only if the quit
    // saved it.
    EXPECT_THAT(Preferences(), HasSubstr("grace"));
    EXPECT_THAT(polling.Errors(), Not(HasSubstr("Error Message is")));
}

TEST_F(Launcher, QuitsOnAHangUpUnlessStartedWithItIgnored) {
    // A signal that is ignored stays ignored across exec, so env can hand the launcher either
    // disposition, whatever the test itself was started with. No script is given, so the program
    // runs until something ends it.
    const auto start = [this](const char* disposition) {
        auto command = Command({"--headless"});
        command.insert(command.begin(), {"env", disposition});
        return Process(command);
    };
    // The Wi-Fi is checked in the first frame, and then every two seconds.
    const auto checksWifi = [](const Process& launcher, std::size_t times) {
        // Splitting gives one piece more than there are matches: two "Wi-Fi" make three pieces,
        // and 3 > 2 holds.
        return Fixtures::WaitFor([&] { return Support::Split(launcher.Errors(), "Wi-Fi").size() > times; });
    };
    auto usual = start("--default-signal=HUP");
    // ThreadSanitizer can lose a signal that comes just as a program first sleeps.
    ASSERT_TRUE(checksWifi(usual, 2));
    usual.Signal(SIGHUP);
    ExpectOutput(usual, "");

    const auto detached = start("--ignore-signal=HUP");
    ASSERT_TRUE(checksWifi(detached, 1));
    detached.Signal(SIGHUP);
    // The second line, due two seconds after the first, shows that the hang-up did not end the
    // program.
    EXPECT_TRUE(checksWifi(detached, 2));
}

TEST_F(Launcher, RefusesADataFolderOnlyWhileAnotherLauncherUsesIt) {
    Process first(Command({"--headless"}));
    // The first launcher must be in its frames before the second starts, or the two would race for
    // the folder.
    ASSERT_TRUE(first.Logs("Wi-Fi"));
    auto second = Play("");
    EXPECT_EQ(second.Wait(), 2);
    // The text after the final newline splits off as an empty piece, so this means exactly one
    // line.
    EXPECT_THAT(Support::Split(second.Errors(), "\n"),
                testing::ElementsAre(HasSubstr("another launcher"), ""));

    // SIGKILL leaves no chance to tidy up, so the claim on the folder has to vanish with the
    // process. The wait makes sure that it is gone before the next start.
    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_EQ(Play("").Wait(), 0);

    // Not even root can write to a folder that is a file.
    std::filesystem::remove_all(PathOf("data"));
    // A folder that cannot be used for another reason is no ground to refuse: the launcher runs on
    // and ends with status 0.
    Support::ReplaceFile(PathOf("data"), "");
    EXPECT_EQ(Play("").Wait(), 0);
}

TEST_F(Launcher, AnswersWhatItCannotDoWithOneLineAndStatus2) {
    const struct {
        std::string script;
        Texts options;
        std::string complaint;
    } cases[]{
        {"", {"--headset", "Quest9"}, "--headset"},
        {"", {"--ca-file", "/nowhere"}, "--ca-file"},
        {"", {"--colour"}, "--colour"},
        {"read Local/Error\njump\n", {}, "line 2: there is no command 'jump'"},
        {"controller maybe", {}, "line 1: expected 'controller on|off'"},
        {"wait Local/Nothing", {}, "there is no 'Local/Nothing'"},
        {"click Cloud/Connect", {}, "'Cloud/Connect' is hidden"},
        {"click Local/Options\nclick Options/AV1", {"--headset", "Quest2"}, "'Options/AV1' is hidden"},
        {"click Local/Options\nclick Local/Connect", {}, "'Local/Connect' is covered"},
        {"scan zoltprocloud://token//ada\nclick Tabs/About", {}, "'Tabs/About' is disabled"},
        {"fill Local/Address é", {}, "no key for"},
        {"screenshot /nowhere/view.png", {}, "cannot write"},
    };
    for (const auto& each : cases) {
        auto launcher = Play(each.script, each.options);
        EXPECT_EQ(launcher.Wait(), 2) << each.complaint;
        EXPECT_EQ(launcher.Output(), "");
        auto lines = Support::Split(launcher.Errors(), "\n");
        // Log lines start with a bracket and may surround the complaint, so they are dropped along
        // with the launch lines. Exactly one line must then remain.
        std::erase_if(lines, [](const auto& line) {
            return line.empty() || line[0] == '[' || line.starts_with("launch: ");
        });
        EXPECT_THAT(lines,
                    testing::ElementsAre(AllOf(StartsWith("zolt-launcher: "), HasSubstr(each.complaint))));
    }

    // Started without --headless and with no display to use, the program must name that option.
    // Here nothing is filtered, so no log line may come before the complaint.
    Process blind(Command({}), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(blind.Wait(), 2);
    EXPECT_THAT(Support::Split(blind.Errors(), "\n"), testing::ElementsAre(HasSubstr("--headless"), ""));
}

TEST_F(Launcher, SavesScreenshotsOfWhatIsShown) {
    auto launcher = Play(
        fmt::format("screenshot {0}/a.png\nscreenshot {0}/b.png\nclick Local/Address\nscreenshot {0}/c.png\n",
                    folder.Path().string()));
    ExpectOutput(launcher, "");
    const auto first = Support::ReadFile(PathOf("a.png"));
    // A PNG file begins with the byte 0x89 and the letters PNG. The hex escape stops before the P,
    // which is no hex digit.
    EXPECT_TRUE(first.starts_with("\x89PNG"));
    // Two pictures with nothing done in between must match byte for byte, and the click must
    // change the third. Comparing inside EXPECT_TRUE keeps the raw bytes out of a failure message.
    EXPECT_TRUE(first == Support::ReadFile(PathOf("b.png")));
    EXPECT_FALSE(first == Support::ReadFile(PathOf("c.png")));
}

TEST_F(Launcher, TakesMouseAndKeyboardInARealWindow) {
    const Screen screen;
    Process launcher(Command({}), screen.Environment());
    // The Wi-Fi is checked in the first frame, so after this line the window can be searched for
    // and clicked.
    ASSERT_TRUE(launcher.Logs("Wi-Fi")) << launcher.Errors();
    // The moves are split at single spaces, so no argument can hold a space. One xdotool run
    // carries out the whole chain.
    const auto operate = [&](const std::string& moves) {
        return Process(Support::Split("xdotool " + moves, " "), screen.Environment()).Wait();
    };
    // The address field; typing, of which the filter drops the letter; the in-world key "1"; Connect.
    ASSERT_EQ(
        operate("search --name ZOLT windowfocus --sync mousemove 700 194 click 1 key ctrl+a type 127.x0.0."),
        0);
    ASSERT_EQ(operate("mousemove 310 576 click 1 mousemove 970 426 click 1"), 0);

    // Ctrl+A selects what the field held, so the typing replaces it: "127.x0.0." loses its x, and
    // the in-world key adds the 1, which gives 127.0.0.1.
    EXPECT_TRUE(launcher.Logs("launch: 127.0.0.1|9999|")) << launcher.Errors();
    EXPECT_TRUE(launcher.Logs("You have been disconnected!"));
    launcher.Signal(SIGTERM);
    ExpectOutput(launcher, "");
}

TEST_F(Launcher, PlaysAScriptInARealWindowUndisturbedByTheMouse) {
    const Screen screen;
    Support::ReplaceFile(PathOf("script"),
                         "click Local/Options\nclick Options/H265\nclick Options/Save\n"
                         "fill Local/Address 127.0.0.1\nclick Local/Connect\n" +
                             kReadEnding);
    // Play cannot be used here because it adds --headless, so the script is written and passed by
    // hand.
    Process launcher(Command({"--script", PathOf("script")}), screen.Environment());
    ExpectOutput(launcher, "You have been disconnected!\n");
    EXPECT_THAT(launcher.Errors(), HasSubstr("|DovraCodecType_H265|"));
}

}  // namespace
