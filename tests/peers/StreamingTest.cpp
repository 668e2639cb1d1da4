// Real video, from the sample server through the real launcher to the native client.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <asio/ip/tcp.hpp>
#include <csignal>
#include <nlohmann/json.hpp>

#include "support/Files.h"
#include "support/HttpClient.h"
#include "support/Text.h"
#include "tests/fixtures/TcpServer.h"
#include "tests/fixtures/WaitFor.h"
#include "tests/peers/SampleServer.h"

namespace {

using Fixtures::Process;
using Fixtures::SampleServer;
using testing::AllOf;
using testing::Each;
using testing::Gt;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

const std::string kReadEnding = "wait Disconnect/Message\nread Disconnect/Message\nclick Disconnect/Close\n";
const std::string kLocalConnect = "click Tabs/Local\nclick Local/Connect\n";
const std::string kNormalEnding = "You have been disconnected!\n";

std::string LogIn(const std::string& user, const std::string& password) {
    return fmt::format("click Tabs/Cloud\nfill Cloud/User {}\nfill Cloud/Password {}\nclick Cloud/Connect\n",
                       user, password);
}

Process Play(const SampleServer& server, const std::string& script) {
    const auto& folder = server.Folder();
    const nlohmann::json preferences{{"LAST_USED_IP", "127.0.0.1"},
                                     {"DEFAULT_PORT", server.Says("Local port")}};
    Support::ReplaceFile(folder / "preferences.json", preferences.dump());
    Support::ReplaceFile(folder / "script", script);
    return Process({LAUNCHER_FILE, "--headless", "--config", folder / "launcher.conf", "--stun-host",
                    "127.0.0.1", "--data-dir", folder, "--script", folder / "script"});
}

/// The frames decoded in each stream that ended normally.
std::vector<int> FrameCounts(const Process& launcher) {
    const auto pieces = Support::Split(launcher.Errors(), "Message received:Disconnected after ");
    std::vector<int> counts;
    std::transform(pieces.begin() + 1, pieces.end(), std::back_inserter(counts),
                   [](const std::string& piece) { return std::stoi(piece); });
    return counts;
}

void ExpectVideo(const SampleServer& server, const std::vector<std::string>& connections) {
    std::string script;
    std::string endings;
    for (const auto& connection : connections) {
        script += connection + kReadEnding;
        endings += kNormalEnding;
    }
    auto launcher = Play(server, script);
    EXPECT_EQ(launcher.Wait(), 0);
    EXPECT_EQ(launcher.Output(), endings) << launcher.Errors();
    EXPECT_THAT(FrameCounts(launcher), AllOf(SizeIs(connections.size()), Each(Gt(5))));
}

TEST(Streaming, PlaysOneLocalStreamAfterAnother) {
    ExpectVideo(SampleServer({"--seconds", "2"}), {kLocalConnect, kLocalConnect});
}

TEST(Streaming, PlaysACloudLoginAndThenAQrToken) {
    const SampleServer server({"--seconds", "2"});
    ExpectVideo(server, {LogIn(server.Says("User"), server.Says("Password")),
                         "scan " + server.Says("QR text") + "\n"});
}

TEST(Streaming, LauncherMayQuitInTheMiddleOfAStream) {
    const SampleServer server;
    auto launcher = Play(server, kLocalConnect + kReadEnding);
    ASSERT_TRUE(server.Logs("Streaming")) << launcher.Errors();
    launcher.Signal(SIGTERM);
    EXPECT_EQ(launcher.Wait(), 0) << launcher.Errors();
    EXPECT_TRUE(server.Logs("The client has left."));
}

TEST(Streaming, PlaysAgainAfterACrowdHasUsedUpTheServersDescriptors) {
    const SampleServer server({"--seconds", "2"});
    const rlimit few{.rlim_cur = 48, .rlim_max = 48};
    ASSERT_EQ(prlimit(server.Id(), RLIMIT_NOFILE, &few, nullptr), 0);

    asio::io_context context;
    std::vector<asio::ip::tcp::socket> crowd;
    const auto port = static_cast<std::uint16_t>(std::stoi(server.Says("Local port")));
    while (crowd.size() < few.rlim_cur) {
        crowd.emplace_back(context).connect({asio::ip::address_v4::loopback(), port});
    }
    ASSERT_TRUE(server.Logs("Local clients have to wait."));
    crowd.front().send(asio::buffer(Fixtures::TcpServer::Frame("<Kavrin>Connected</Kavrin>")));
    ASSERT_TRUE(server.Logs("A stream has ended."));

    crowd.clear();
    ExpectVideo(server, {kLocalConnect});
}

TEST(SlowStreaming, WrongPasswordEndsInInvalidCredentials) {
    const SampleServer server({"--user", "ann", "--password", "right"});
    auto launcher = Play(server, LogIn("ann", "wrong") + kReadEnding);
    EXPECT_EQ(launcher.Wait(), 0);
    EXPECT_EQ(launcher.Output(), "Invalid Credentials\n") << launcher.Errors();
}

TEST(CloudFront, ChecksEveryRequestAndKeepsStreamsApart) {
    using Support::HttpUrl;
    const SampleServer server;
    Support::HttpClient::Settings.Set({.caFile = server.Folder() / "certificate.pem"});
    Support::HttpClient client;
    Support::HttpClient stranger;
    Support::HttpClient::Settings.Set({});
    client.AddHeader("Auth", Support::Split(server.Says("QR text"), "//").at(1));
    stranger.AddHeader("Auth", "guessed");

    const HttpUrl status(server.Says("Cloud front") + "/v1/GetEC2StatusFunction/");
    const auto first = nlohmann::json::parse(client.Get(status).body);
    const auto second = nlohmann::json::parse(client.Get(status).body);
    const HttpUrl queue(first.at("sqsEndpoint"));
    const HttpUrl messages(first.at("messageEndpoint"));
    const auto nextMessage = [&](const HttpUrl& url) {
        return nlohmann::json::parse(client.Get(url).body).value("message", "");
    };

    EXPECT_EQ(stranger.Get(status).status, 401);
    EXPECT_EQ(stranger.Get(queue).status, 401);
    EXPECT_EQ(stranger.Post(messages, "###SDP###v=0###", "text/plain").status, 401);
    EXPECT_EQ(client.Post(messages, "###ICE###0###first###candidate###", "text/plain").status, 400);
    const auto nested = R"({"AuthParameters":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    EXPECT_EQ(stranger.Post(HttpUrl(server.Says("Cloud front") + "/login"), nested, "text/plain").status,
              400);

    EXPECT_THAT(nextMessage(queue), StartsWith("S<Sdp>v=0"));
    EXPECT_THAT(nextMessage(queue), AllOf(StartsWith("I<IceCandidate "), HasSubstr(" 127.0.0.1 ")));

    // An unusable answer ends the first stream, and with it the polls of its queue, but not the second.
    EXPECT_TRUE(client.Post(messages, "###SDP###nonsense###", "text/plain").IsSuccess());
    EXPECT_TRUE(Fixtures::WaitFor([&] { return client.Get(queue).status == 410; }));
    EXPECT_THAT(nextMessage(HttpUrl(second.at("sqsEndpoint"))), StartsWith("S<Sdp>v=0"));
}

}  // namespace
