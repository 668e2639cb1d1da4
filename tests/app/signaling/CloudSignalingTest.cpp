#include <fmt/format.h>
#include <unistd.h>

#include "app/signaling/AccountAwsVariables.h"
#include "app/signaling/ZOLTProCloudSignaling.h"
#include "support/Background.h"
#include "support/HttpClient.h"
#include "tests/fixtures/NamedCase.h"
#include "tests/fixtures/TcpServer.h"
#include "tests/fixtures/TestCloud.h"
#include "tests/fixtures/TransportTest.h"

namespace {

using namespace std::string_literals;
using Cloud = Quillmar::ZOLT::Signaling::ZOLTProCloudSignaling;
using Fixtures::TestCloud;
using Fixtures::TestClient::Received;
using Quillmar::ZOLT::Signaling::AccountAwsVariables;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using enum Cloud::ConnectionType;
using enum TestCloud::Endpoint;
using enum TestCloud::Reply::Ending;

constexpr auto kScannedToken = "secret-scanned-token";
constexpr auto kCatchAll = "Something went wrong with cognito call";
constexpr auto kCandidate = "I<IceCandidate sdp-mid='0' mline-index='1'>theirs</IceCandidate>";

std::string Tagged(const std::string& text) {
    return "[WEX4 Logs][Cloud] " + text;
}

void Deploy(const std::string& url) {
    AccountAwsVariables::Configure({.identityUrl = url, .statusHost = url, .clientId = "client"});
}

/// The password and the tokens all contain "secret", which no test may find in the log.
class CloudSignaling : public Fixtures::TransportTest<Cloud> {
protected:
    CloudSignaling() {
        Deploy(cloud.Url());
        Support::HttpClient::Settings.Set({.caFile = cloud.CaFile()});
        Cloud::CURRENT_USERNAME.Set("ann");
        Cloud::CURRENT_PASSWORD.Set("secret-password");
        Cloud::CURRENT_TOKEN.Set(kScannedToken);
    }

    ~CloudSignaling() override {
        transport->Stop();
        cloud.Override(Queue, {.status = 404});
        EXPECT_TRUE(WaitUntilIdle());
        EXPECT_THAT(log.Lines(), Each(Not(HasSubstr("secret"))));
    }

    void Start(Cloud::ConnectionType type = UserName) {
        Cloud::CURRENT_CONNECTION_TYPE = type;
        transport->Start("0.0.0.0", 9999);
    }

    /// Runs the connect chain to its end, and gives the text that it left for the user.
    std::string Outcome(Cloud::ConnectionType type = UserName) {
        Start(type);
        EXPECT_TRUE(WaitUntilIdle());
        return Cloud::ERROR_MESSAGE.Get();
    }

    TestCloud cloud;
};

class CloudModes : public CloudSignaling, public testing::WithParamInterface<Cloud::ConnectionType> {};

TEST_P(CloudModes, CarryOfferAnswerAndCandidates) {
    Cloud::ERROR_MESSAGE.Set("left over");
    cloud.QueueMessage("S<?xml version='1.0' encoding='utf-16'?><Sdp>offer \U0001F600\r\n</Sdp>");
    cloud.QueueMessage(kCandidate);
    Start(GetParam());
    ASSERT_TRUE(cloud.WaitForRequests(Queue, 3));
    EXPECT_THAT(Received(), ElementsAre("sdp offer \U0001F600\n", "ice 0 1 theirs"));

    // The third poll is held all this while.
    transport->SendSdp("v=0\r\n###<\u00E9>");
    ASSERT_TRUE(log.WaitFor("Post Message accepted"));
    transport->SendIceCandidate("", -1, "ours");
    ASSERT_TRUE(log.WaitFor("Post Message accepted", 2));
    const auto posts = cloud.Requests(Message);
    EXPECT_EQ(posts.at(0).body, "###SDP###v=0\r\n###<\u00E9>###");
    EXPECT_EQ(posts.at(1).body, "###ICE######-1###ours###");
    EXPECT_EQ(posts.at(0).headers.at("Content-Type"), "text/plain; charset=utf-8");

    cloud.QueueReply(Queue, {.status = 404});
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(log.Lines().back(), Tagged("Get Sqs Queue Failed Loop Count == 2"));
    EXPECT_EQ(Cloud::ERROR_MESSAGE.Get(), "");
    EXPECT_EQ(cloud.Requests(Login).size(), GetParam() == QR ? 0 : 1);
    EXPECT_EQ(cloud.Requests(Queue).front().clientPort, cloud.Requests(Queue).back().clientPort);
    for (const auto endpoint : {Status, Queue, Message}) {
        EXPECT_EQ(cloud.Requests(endpoint).back().headers.at("Auth"),
                  GetParam() == QR ? kScannedToken : TestCloud::kIdToken);
    }
}

INSTANTIATE_TEST_SUITE_P(, CloudModes, testing::Values(UserName, QR),
                         [](const auto& mode) { return mode.param == QR ? "QR" : "UserName"; });

TEST_F(CloudSignaling, LogsInWithExactBytesAndLogsEachStep) {
    Cloud::CURRENT_USERNAME.Set("a\"\\\t/\u00E9");
    cloud.QueueMessage("S<Sdp/>");
    Start();
    ASSERT_TRUE(cloud.WaitForRequests(Queue, 2));

    const auto login = cloud.Requests(Login).at(0);
    EXPECT_EQ(login.body, R"({
  "AuthParameters": {
    "USERNAME": "a\"\\\t/é",
    "PASSWORD": "secret-password"
  },
  "AuthFlow": "USER_PASSWORD_AUTH",
  "ClientId": "client"
})");
    EXPECT_EQ(login.headers.at("X-Amz-Target"), "AWSCognitoIdentityProviderService.InitiateAuth");
    EXPECT_EQ(login.headers.at("Content-Type"), "application/x-amz-json-1.1; charset=utf-8");
    const auto poll = Tagged("URI is : " + cloud.Url(Queue));
    EXPECT_THAT(
        log.Lines(),
        ElementsAre("[WEX4 Logs] [Cloud] Start", "[WEX4 Logs] [Cloud] connection typeUserName",
                    "[WEX4 Logs] [Cloud] connection typea\"\\\t/\u00E9", Tagged("status code is 200"),
                    TestCloud::Ready(cloud.Url(Queue), cloud.Url(Message)).body,
                    Tagged("sqs is : " + cloud.Url(Queue)), poll, StartsWith(Tagged("content is : 200 (OK)")),
                    Tagged("I S"), "parsing xml node <Sdp>", poll));
}

struct Fault {
    const char* name;
    TestCloud::Endpoint endpoint;
    TestCloud::Reply reply;
    std::string userText;
    /// How one of the log's lines begins.
    std::string line = Tagged(kCatchAll + "  "s);
};

class CloudFault : public CloudSignaling, public testing::WithParamInterface<Fault> {
protected:
    CloudFault() { cloud.QueueReply(GetParam().endpoint, GetParam().reply); }
};

using CloudChainFault = CloudFault;

TEST_P(CloudChainFault, EndsTheChain) {
    EXPECT_EQ(Outcome(), GetParam().userText);
    EXPECT_THAT(log.Lines(), Contains(StartsWith(GetParam().line)));
    for (const auto step : {Login, Status, Queue}) {
        EXPECT_EQ(cloud.Requests(step).size(), step <= GetParam().endpoint ? 1 : 0);
    }
}

std::vector<Fault> ChainFaults() {
    const std::string halfALogin = R"({"AuthenticationResult":{"IdToken":"secret-id)";
    const auto instance = [](const std::string& statusCode, const std::string& isActive) {
        return TestCloud::Reply{.body =
                                    R"({"statusCode":)" + statusCode + R"(,"sqsIsActive":)" + isActive + "}"};
    };
    const auto relayAt = [](const std::string& url) { return TestCloud::Ready(url, url); };
    const std::string statusLine = R"({"statusCode")";
    return {
        {"Login401", Login, {401}, "Invalid Credentials", Tagged("Invalid Credentials")},
        {"Login400", Login, {400}, "Please, try again.", Tagged("Connection Request failed")},
        {"LoginCut", Login, {200, halfALogin, CutShort}, "Failed to login", "Post exception from cognito: "},
        {"LoginEndless", Login, {200, "", Never}, "Failed to login", "Post exception from cognito: "},
        {"LoginHalfJson", Login, {200, halfALogin}, kCatchAll},
        {"LoginWrongType", Login, {200, R"({"AuthenticationResult":"secret"})"}, kCatchAll},
        {"LoginTokenWrongType",
         Login,
         {200, R"({"AuthenticationResult":{"IdToken":["secret"]}})"},
         kCatchAll},
        {"Status401", Status, {401}, "Invalid Credentials", Tagged("Response Status Invalid Credentials")},
        {"Status403", Status, {403}, "Server has no response", Tagged("Response Status 403 (Forbidden)")},
        {"StatusCut", Status, {200, "{", CutShort}, "Server has no response", Tagged("Disconnected!")},
        {"StatusNotJson", Status, {200, "<html>"}, kCatchAll, "<html>"},
        {"StatusWithoutKeys", Status, {200, "{}"}, kCatchAll},
        {"StatusNotAnInteger", Status, instance("200", "1.5"), kCatchAll},
        {"ReadyWithoutEndpoints", Status, instance(R"("200")", R"("1")"), kCatchAll},
        {"Unavailable", Status, instance("202", "0"), "", statusLine},
        {"Queued", Status, instance("203", "-3"), "", statusLine},
        {"ActiveWithAnotherCode", Status, instance("202", "1"), "", statusLine},
        {"RelayNotAUrl", Status, relayAt("queue"), kCatchAll},
        {"RelayIsAFile", Status, relayAt("file:///etc/passwd"), kCatchAll},
        {"RelayInTheClear", Status, relayAt("http://relay.invalid/"), kCatchAll},
        {"PollNotJson", Queue, {200, "[]"}, kCatchAll},
        {"PollNested", Queue, {200, std::string(200'000, '[') + std::string(200'000, ']')}, kCatchAll},
        {"PollNullMessage", Queue, {200, R"({"message":null})"}, kCatchAll},
        {"PollEmptyMessage", Queue, {200, R"({"message":""})"}, kCatchAll},
    };
}

INSTANTIATE_TEST_SUITE_P(, CloudChainFault, testing::ValuesIn(ChainFaults()), Fixtures::NamedCase());

using CloudRelayFault = CloudFault;

TEST_P(CloudRelayFault, IsRecordedAndStopsNothing) {
    Start();
    ASSERT_TRUE(cloud.WaitForRequests(Queue));
    transport->SendSdp("answer");
    if (GetParam().endpoint != Message) {
        ASSERT_TRUE(log.WaitFor("Post Message accepted"));
    }
    ASSERT_TRUE(Fixtures::WaitFor([] { return !Cloud::ERROR_MESSAGE.Get().empty(); }));
    EXPECT_EQ(Cloud::ERROR_MESSAGE.Get(), GetParam().userText);
    EXPECT_THAT(log.Lines(), Contains(StartsWith(GetParam().line)));
    EXPECT_THAT(log.Lines(), Contains("Error Message is " + GetParam().userText));

    cloud.QueueMessage(kCandidate);
    EXPECT_TRUE(Fixtures::WaitFor([] { return Received().size() == 1; }));
}

std::vector<Fault> RelayFaults() {
    const auto refusal = [](const char* name, int status, const std::string& text) {
        return Fault{name, Message, {status, "why"}, text, Tagged(text + " why ")};
    };
    const std::string refused = "Failed to send request to server try again";
    const std::string unanswered = "Something went wrong with client response";
    const std::string pollFailed = "Something went wrong with the server";
    return {
        refusal("Post400", 400, "Bad Request."),
        refusal("Post401", 401, "Unauthorize access."),
        refusal("Post408", 408, "Request Timeout."),
        refusal("Post500", 500, "Internal server error."),
        refusal("Post502", 502, "Bad Gateway."),
        {"Post404", Message, {404}, refused, Tagged("Response Status Code . NotFound ")},
        {"Post599", Message, {599, "why"}, refused, "[Farrix Logs][Cloud] Send Mesage Request Failed why "},
        {"PostCut",
         Message,
         {200, "a", CutShort},
         unanswered,
         Tagged("Issue with Post Client Request ###SDP")},
        {"PollCut",
         Queue,
         {200, "{", CutShort},
         pollFailed,
         Tagged("Something went wrong with instance SQS: ")},
        {"PollEndless",
         Queue,
         {200, "", Never},
         pollFailed,
         Tagged("Something went wrong with instance SQS: ")},
    };
}

INSTANTIATE_TEST_SUITE_P(, CloudRelayFault, testing::ValuesIn(RelayFaults()), Fixtures::NamedCase());

TEST_F(CloudSignaling, PollsOnPastGarbageUntilARefusalFollowsACandidate) {
    for (const auto* message : {"s<Sdp/>", "S <Sdp/>", "S<?xml version='1.0' encoding='utf-8'?><Sdp/>",
                                "S<!DOCTYPE Sdp><Sdp/>", "S<Sdp>", "S<Other/>", "S<Sdp>good</Sdp>"}) {
        cloud.QueueMessage(message);
    }
    cloud.QueueReply(Queue, {.status = 404});
    // Even a candidate that cannot be read counts as the first.
    cloud.QueueMessage("I");
    cloud.QueueReply(Queue, {.status = 404});

    EXPECT_EQ(Outcome(QR), "");
    EXPECT_EQ(cloud.Requests(Queue).size(), 10);
    EXPECT_THAT(Received(), ElementsAre("sdp good"));
    EXPECT_EQ(log.Count("Garbage data received"), 3);
    const auto malformed = HasSubstr("\nexception stackDebug: \n");
    EXPECT_THAT(log.Errors(), ElementsAre(malformed, malformed, malformed, malformed,
                                          "Unexpected token. XML message cannot be parsed.", malformed));
}

TEST_F(CloudSignaling, ADeadOrUntrustedServerIsNotBlamedOnThePassword) {
    const Fixtures::ReservedPort refusing;
    const TestCloud stranger;
    for (const auto& url : {fmt::format("https://127.0.0.1:{}", refusing.Port()), stranger.Url()}) {
        Deploy(url);
        EXPECT_EQ(Outcome(UserName), "Failed to login");
        EXPECT_EQ(Outcome(QR), "Server has no response");
    }

    Fixtures::TcpServer busy;
    Deploy(fmt::format("http://127.0.0.1:{}", busy.Port()));
    Start(QR);
    busy.Accept();
    ASSERT_EQ(busy.Read(3), "GET");
    busy.Send("HTTP/1.1 503 Try port 44012\r\nContent-Length: 0\r\n\r\n");
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(Cloud::ERROR_MESSAGE.Get(), "Server has no response");
    EXPECT_THAT(log.Lines(), Contains(Tagged("Response Status 503 (Try port 44012)")));
}

TEST_F(CloudSignaling, ATimeoutEndsTheChainAsAnUnexpectedFailure) {
    const Fixtures::TcpServer silent;
    Deploy(fmt::format("https://127.0.0.1:{}", silent.Port()));
    Support::HttpClient::Settings.Set({.timeout = std::chrono::milliseconds(20)});
    EXPECT_EQ(Outcome(UserName), kCatchAll);
    EXPECT_EQ(Outcome(QR), kCatchAll);
}

TEST_F(CloudSignaling, AScannedTokenCannotAddHeaders) {
    Cloud::CURRENT_TOKEN.Set("secret\r\nHost: elsewhere");
    EXPECT_EQ(Outcome(QR), kCatchAll);
    EXPECT_THAT(cloud.Requests(Status), IsEmpty());
}

TEST_F(CloudSignaling, NamesAMissingSetting) {
    AccountAwsVariables::Configure({.identityUrl = cloud.Url()});
    EXPECT_EQ(Outcome(UserName), kCatchAll);
    EXPECT_EQ(Outcome(QR), kCatchAll);
    EXPECT_EQ(log.Count("--client-id"), 1);
    EXPECT_EQ(log.Count("--status-host"), 1);
}

TEST_F(CloudSignaling, AStopDuringTheLoginPreventsOnlyThePolling) {
    transport->SendSdp("too early");
    cloud.Hold(Login);
    Start();
    transport->Stop();
    cloud.QueueReply(Login, {.body = R"({"AuthenticationResult":{"IdToken":"secret"}})"});
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(cloud.Requests(Queue), IsEmpty());

    transport->SendSdp("");
    ASSERT_TRUE(log.WaitFor("Post Message accepted"));
    EXPECT_THAT(cloud.Requests(Message),
                ElementsAre(testing::Field(&TestCloud::Request::body, "###SDP######")));
    EXPECT_EQ(Cloud::ERROR_MESSAGE.Get(), "");
}

TEST_F(CloudSignaling, AHeldPollOutlivesStopAndDelaysNoOtherTransport) {
    Start();
    ASSERT_TRUE(cloud.WaitForRequests(Queue));
    transport->Stop();

    cloud.Override(Login, {.status = 401});
    std::make_shared<Cloud>()->Start("", 0);
    ASSERT_TRUE(Fixtures::WaitFor([] { return Cloud::ERROR_MESSAGE.Get() == "Invalid Credentials"; }));

    cloud.QueueMessage("S<Sdp>late</Sdp>");
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(Received(), ElementsAre("sdp late"));
    EXPECT_EQ(cloud.Requests(Queue).size(), 1);
}

TEST_F(CloudSignaling, ALateLoginLendsItsTokenToNoOtherTransport) {
    cloud.Hold(Login);
    Start();
    ASSERT_TRUE(cloud.WaitForRequests(Login));
    transport->Stop();
    const auto earlier = std::exchange(transport, std::make_shared<Cloud>());
    Start(QR);
    ASSERT_TRUE(cloud.WaitForRequests(Queue));

    cloud.QueueReply(Login, {.body = R"({"AuthenticationResult":{"IdToken":"secret-late"}})"});
    ASSERT_TRUE(Fixtures::WaitFor([&] { return earlier.use_count() == 1; }));
    transport->SendSdp("answer");
    ASSERT_TRUE(log.WaitFor("Post Message accepted"));
    EXPECT_EQ(cloud.Requests(Message).at(0).headers.at("Auth"), kScannedToken);
}

/// The alarm goes off long before the request would run out of time.
[[noreturn]] void QuitDuringAHeldRequest() {
    alarm(30);
    Fixtures::TcpServer silent;
    Deploy(fmt::format("http://127.0.0.1:{}", silent.Port()));
    std::make_shared<Cloud>()->Start("", 0);
    silent.Accept();
    Support::StopBackgroundWork();
    std::exit(Cloud::ERROR_MESSAGE.Get().empty() ? 0 : 1);
}

TEST(CloudSignalingDeathTest, AHeldRequestDoesNotDelayTheExit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(QuitDuringAHeldRequest(), testing::ExitedWithCode(0), "");
}

}  // namespace
