#include "support/HttpClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "tests/fixtures/TcpServer.h"
#include "tests/fixtures/TestCloud.h"

namespace {

using namespace std::string_literals;
using namespace Support;
using Fixtures::TestCloud;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using enum TestCloud::Endpoint;

TEST(HttpUrl, TakesHttpsAnywhereAndPlainHttpOnLoopbackOnly) {
    for (const auto* text : {"https://relay.example/q?a=1", "HTTPS://relay.example", "http://127.0.0.1:8080/",
                             "http://LocalHost/", "http://[::1]:80/"}) {
        EXPECT_NO_THROW(HttpUrl{text}) << text;
    }
    for (const auto& text : {""s, "/queue"s, "relay.example/queue"s, "file:///etc/passwd"s,
                             "ftp://127.0.0.1/"s, "http://relay.example/"s, "http://127.0.0.1.example/"s,
                             "http://127.0.0.1@relay.example/"s, "http://0127.0.0.1/"s, "http://127.0.0.08/"s,
                             "https://relay.example/\r\nA: b"s, "https://a/\0b"s}) {
        EXPECT_THROW(HttpUrl{text}, FormatError) << text;
    }
}

class Http : public testing::Test {
protected:
    Http() { HttpClient::Settings.Set({.caFile = cloud.CaFile()}); }
    ~Http() override { HttpClient::Settings.Set({}); }

    TestCloud cloud;
    HttpUrl status{cloud.Url(Status)};
};

TEST_F(Http, KeepsOneConnectionAndItsHeadersAcrossRequests) {
    HttpClient client;
    client.AddHeader("Auth", "");
    EXPECT_EQ(client.Post(HttpUrl(cloud.Url(Message)), "a\0b"s, "text/plain").body, "accepted");
    EXPECT_EQ(client.Get(status).status, 200);

    const auto post = cloud.Requests(Message).at(0);
    const auto get = cloud.Requests(Status).at(0);
    EXPECT_EQ(post.body, "a\0b"s);
    EXPECT_EQ(get.clientPort, post.clientPort);
    EXPECT_FALSE(get.headers.contains("Content-Type"));
}

TEST_F(Http, RefusesAHeaderThatBreaksOutOfItsLineWithoutQuotingIt) {
    for (const auto& value : {"secret\rA: b"s, "secret\nA: b"s, "secret\0"s}) {
        EXPECT_THAT([&] { HttpClient().AddHeader("Auth", value); },
                    ThrowsMessage<ArgumentError>(Not(HasSubstr("secret"))));
    }
}

TEST_F(Http, FollowsNoRedirect) {
    cloud.Override(Status, {.status = 307, .location = cloud.Url(Queue)});
    cloud.QueueMessage("never fetched");
    EXPECT_THAT([&] { HttpClient().Get(status).EnsureSuccess(); },
                ThrowsMessage<HttpTransportError>("307 (Temporary Redirect)"));
    EXPECT_TRUE(cloud.Requests(Queue).empty());
}

TEST_F(Http, SendsNothingToAnUntrustedServerOrUnderAnotherName) {
    // Names below "localhost" lead to loopback, but the certificate does not cover them.
    const auto port = cloud.Url().substr(cloud.Url().rfind(':'));
    EXPECT_THAT(
        [&] { HttpClient().Get(HttpUrl("https://other.localhost" + port + "/v1/GetEC2StatusFunction/")); },
        ThrowsMessage<HttpTransportError>(HasSubstr("subject name")));

    const TestCloud stranger;
    EXPECT_THROW(HttpClient().Get(HttpUrl(stranger.Url(Status))), HttpTransportError);
    EXPECT_TRUE(cloud.Requests(Status).empty());
    EXPECT_TRUE(stranger.Requests(Status).empty());
}

TEST_F(Http, TakesLargeRepliesButNoEndlessOrCutOne) {
    using enum TestCloud::Reply::Ending;
    cloud.QueueReply(Status, {.ending = Never});
    cloud.QueueReply(Status, {.body = "{}", .ending = CutShort});
    cloud.QueueReply(Status, {.body = std::string(4'000'000, 'x')});

    HttpClient client;
    EXPECT_THAT([&] { client.Get(status); }, ThrowsMessage<HttpTransportError>(HasSubstr("4 MiB")));
    EXPECT_THROW(client.Get(status), HttpTransportError);
    EXPECT_EQ(client.Get(status).body.size(), 4'000'000);
}

TEST_F(Http, ATimeoutIsNotATransportFailure) {
    HttpClient::Settings.Set({.timeout = std::chrono::milliseconds(20)});
    const Fixtures::TcpServer silent;
    EXPECT_THROW(HttpClient().Get(HttpUrl(fmt::format("http://127.0.0.1:{}/", silent.Port()))),
                 HttpTimeoutError);
}

}  // namespace
