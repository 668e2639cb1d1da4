#include "Runtime/Client/Scripts/Signaling/SampleSignaling.h"

#include <fmt/format.h>

#include <future>

#include "tests/fixtures/NamedCase.h"
#include "tests/fixtures/TcpServer.h"
#include "tests/fixtures/TransportTest.h"

namespace {

using namespace std::string_literals;
using Fixtures::TcpServer;
using Fixtures::TestClient::Received;
using Quillmar::Kavrin::Client::Samples::Signaling::SampleSignaling;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::StartsWith;

constexpr auto kConnecting = "==========> Signaling Connecting. <==========";
constexpr auto kWaiting = "===== Waiting for signaling messages =====";
constexpr auto kEndOfStream = "We have come to an end of the stream, suspected that this is now complete";
constexpr auto kDisconnecting = "==========> Signaling Disconnecting! <==========";
constexpr auto kDisconnected = "==========> Signaling Disconnected! <==========";
constexpr auto kParseFailure = "\nexception stacktrace: \n";
constexpr std::size_t kLargestBody = 1 << 20;

/// Keeps the network thread busy for as long as it lives, so that calls pile up in a known order.
class NetworkPause {
public:
    NetworkPause() {
        Support::Post([over = _over.get_future().share()] { over.wait(); });
    }
    ~NetworkPause() { _over.set_value(); }

private:
    std::promise<void> _over;
};

class LocalSignaling : public Fixtures::TransportTest<SampleSignaling> {
protected:
    ~LocalSignaling() override {
        transport->Stop();
        EXPECT_TRUE(WaitUntilIdle());
    }

    void Connect() {
        transport->Start("127.0.0.1", server.Port());
        server.Accept();
        EXPECT_EQ(server.Read(30), "\0\0\0\x1A<Kavrin>Connected</Kavrin>"s);
    }

    TcpServer server;
};

TEST_F(LocalSignaling, ExchangesExactFramesAndLogsEachStep) {
    Connect();
    transport->SendSdp("v=0\r\ns=-\r\n");
    EXPECT_EQ(server.Read(61), "\0\0\0\x39<?xml version=\"1.0\" encoding=\"utf-8\"?><Sdp>v=0\ns=-\n</Sdp>"s);
    server.Send(TcpServer::Frame("<Sdp>offer</Sdp>") + TcpServer::Frame("<IceCandidate mline-index='0'/>"));
    server.Close();

    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(Received(), ElementsAre("sdp offer", "ice (null) 0 "));
    EXPECT_THAT(log.Lines(Engine::Log::Level::Info),
                ElementsAre(fmt::format("[SampleSignaling]: Start 127.0.0.1,{}", server.Port()), kConnecting,
                            "==========> Signaling Connected! <==========",
                            "[SampleSignaling]:\tSending connected!", "[SampleSignaling]: Sent connected!",
                            kWaiting, "message length: 16", "parsing xml node <Sdp>", kWaiting,
                            "message length: 31", "parsing xml node <IceCandidate>", kWaiting, kEndOfStream,
                            kDisconnecting, kDisconnected));
}

TEST_F(LocalSignaling, TakesAFrameInAnyNumberOfPieces) {
    Connect();
    for (const char byte : TcpServer::Frame("<Sdp>one byte at a time</Sdp>")) {
        server.Send({&byte, 1});
        // A message the other way makes the network thread come round, so the bytes cannot run together.
        transport->SendSdp("");
        ASSERT_TRUE(server.ReadFrame());
    }
    const std::string largest(kLargestBody - "<Sdp></Sdp>"s.size(), 'x');
    server.SendFrame("<Sdp>" + largest + "</Sdp>");

    ASSERT_TRUE(Fixtures::WaitFor([] { return Received().size() == 2; }));
    EXPECT_EQ(Received()[0], "sdp one byte at a time");
    EXPECT_TRUE(Received()[1] == "sdp " + largest);
}

struct BadInput {
    const char* name;
    std::string bytes;
    /// Part of the last line ahead of the two closing ones.
    std::string complaint;
    std::size_t errors;
};

class LocalBadInput : public LocalSignaling, public testing::WithParamInterface<BadInput> {};

TEST_P(LocalBadInput, EndsReceivingButNotSending) {
    Connect();
    server.Send(GetParam().bytes + TcpServer::Frame("<Sdp>too late</Sdp>"));
    ASSERT_TRUE(WaitUntilIdle());

    const auto lines = log.Lines();
    EXPECT_THAT(std::vector(lines.end() - 3, lines.end()),
                ElementsAre(HasSubstr(GetParam().complaint), kDisconnecting, kDisconnected));
    EXPECT_EQ(log.Errors().size(), GetParam().errors);
    EXPECT_THAT(Received(), IsEmpty());

    transport->SendSdp("still open");
    EXPECT_THAT(server.ReadFrame(), Optional(EndsWith("<Sdp>still open</Sdp>")));
}

INSTANTIATE_TEST_SUITE_P(
    , LocalBadInput,
    testing::ValuesIn(std::vector<BadInput>{
        {"ZeroLength", "\0\0\0\0"s, "message length: 0", 0},
        {"NegativeLength", "\xFF\xFF\xFF\xFE", "message length: -2", 0},
        {"OneByteTooLong", "\0\x10\0\x01"s, "message length: 1048577", 0},
        {"HugeLength", "\x7F\xFF\xFF\xFF", "message length: 2147483647", 0},
        {"NoElement", TcpServer::Frame("<!-- -->"), "Signaling: XML message doesn't contain an element.", 1},
        {"OtherElement", TcpServer::Frame("<sdp/>"), "Unexpected token. XML message cannot be parsed.", 1},
        {"NotXml", TcpServer::Frame("v=0"), kParseFailure, 1},
        {"Unclosed", TcpServer::Frame("<Sdp>v=0"), kParseFailure, 1},
        {"Children", TcpServer::Frame("<Sdp><a/></Sdp>"), kParseFailure, 1},
        {"DocumentType", TcpServer::Frame("<!DOCTYPE Sdp [<!ENTITY a 'b'>]><Sdp>&a;</Sdp>"), kParseFailure,
         1},
        {"InvalidUtf8", TcpServer::Frame("<Sdp>\xC3(</Sdp>"), kParseFailure, 1},
        {"NoLineIndex", TcpServer::Frame("<IceCandidate>c</IceCandidate>"), kParseFailure, 1},
    }),
    Fixtures::NamedCase());

TEST_F(LocalSignaling, DropsAFrameThatIsCutOff) {
    const std::pair<std::size_t, std::string> cuts[] = {
        {2, kEndOfStream}, {9, "Unable to read entire message body (5/6)! exiting receive loop"}};
    for (const auto& [size, complaint] : cuts) {
        Connect();
        server.Send(TcpServer::Frame("<Sdp/>").substr(0, size));
        server.Close();
        ASSERT_TRUE(WaitUntilIdle());
        EXPECT_EQ(log.Count(complaint), 1);
    }
    EXPECT_THAT(Received(), IsEmpty());
}

TEST_F(LocalSignaling, AFailingSubscriberEndsReceiving) {
    transport->OnSdpReceived.Add([](const std::string&) { throw std::runtime_error("no room"); });
    Connect();
    server.SendFrame("<Sdp/>");
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(log.Errors(), ElementsAre(StartsWith("no room"s + kParseFailure)));
    EXPECT_EQ(log.Lines().back(), kDisconnected);
}

TEST_F(LocalSignaling, SurvivesWritingToAPeerThatHasGone) {
    for (const auto leave : {&TcpServer::Close, &TcpServer::Reset}) {
        Connect();
        (server.*leave)();
        ASSERT_TRUE(WaitUntilIdle());
        EXPECT_EQ(log.Lines().back(), kDisconnected);
        for (int message = 0; message < 20; ++message) {
            transport->SendSdp("into the void");
        }
    }
    Connect();
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LocalSignaling, AFailedConnectEndsWithItsLine) {
    const Fixtures::ReservedPort refusing;
    for (const auto* address : {"127.0.0.1", "::1"}) {
        log.Clear();
        transport->Start(address, refusing.Port());
        ASSERT_TRUE(WaitUntilIdle());
        EXPECT_THAT(log.Lines(), ElementsAre(StartsWith("[SampleSignaling]: Start"), kConnecting,
                                             StartsWith("+++> StartSignaling:\nSocketException: ")));
    }
}

TEST_F(LocalSignaling, APortOutOfRangeNeverWrapsAround) {
    for (const std::uint32_t excess : {0x10000U, 0xFFFF0000U}) {
        transport->Start("127.0.0.1", excess + server.Port());
        ASSERT_TRUE(WaitUntilIdle());
    }
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("out of range"), HasSubstr("out of range")));
    EXPECT_FALSE(server.HasCaller());
}

TEST_F(LocalSignaling, AStopRightBehindStartWins) {
    {
        const NetworkPause pause;
        transport->Start("127.0.0.1", server.Port());
        transport->Stop();
    }
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(log.Lines().back(),
                StartsWith("+++> StartSignaling:\nObjectDisposedException: tcp listener was "
                           "shut down while waiting for connections: "));
    EXPECT_FALSE(server.HasCaller());

    // However far each connect gets, its connection ends.
    for (int round = 0; round < 100; ++round) {
        transport->Start("127.0.0.1", server.Port());
        std::this_thread::yield();
        transport->Stop();
        ASSERT_TRUE(WaitUntilIdle());
        while (server.HasCaller()) {
            server.Accept();
            EXPECT_LE(server.Read(31).size(), 30);
        }
    }
}

TEST_F(LocalSignaling, ASecondStartClosesTheFirstConnection) {
    Connect();
    TcpServer second;
    transport->Start("127.000.000.001", second.Port());
    second.Accept();
    EXPECT_EQ(second.ReadFrame(), "<Kavrin>Connected</Kavrin>");
    EXPECT_EQ(server.ReadFrame(), std::nullopt);

    transport->SendSdp("answer");
    EXPECT_THAT(second.ReadFrame(), Optional(EndsWith("<Sdp>answer</Sdp>")));
}

TEST_F(LocalSignaling, DropsWhatCannotBeSentWithoutAWord) {
    transport->Stop();
    transport->SendSdp("before the start");
    EXPECT_THAT(log.Lines(), IsEmpty());

    Connect();
    transport->SendSdp("\x01");
    transport->SendSdp("just before the stop");
    transport->Stop();
    transport->SendSdp("after the stop");
    EXPECT_THAT(server.ReadFrame(), Optional(EndsWith("<Sdp>just before the stop</Sdp>")));
    EXPECT_EQ(server.ReadFrame(), std::nullopt);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_THAT(log.Errors(), IsEmpty());
    EXPECT_THAT(log.Lines(), Contains(kDisconnected));
}

TEST_F(LocalSignaling, AnAnswerFromTheNetworkThreadIsNotOvertakenByAnotherThread) {
    transport->OnSdpReceived.Add([this](const std::string&) {
        transport->SendSdp("answer");
        std::thread([this] {
            transport->SendIceCandidate("0", 0, "candidate");
            transport->Stop();
        }).join();
    });
    Connect();
    server.SendFrame("<Sdp/>");
    EXPECT_THAT(server.ReadFrame(), Optional(EndsWith("<Sdp>answer</Sdp>")));
    EXPECT_THAT(server.ReadFrame(), Optional(EndsWith(">candidate</IceCandidate>")));
}

TEST_F(LocalSignaling, KeepsFramesWholeAndInOrderForASlowReader) {
    constexpr int kThreads = 4;
    constexpr int kEach = 25;
    // Together far more than the sockets can buffer.
    const std::string candidate(100'000, 'c');
    Connect();
    {
        std::vector<std::jthread> threads(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            threads[thread] = std::jthread([&, thread] {
                for (int index = 0; index < kEach; ++index) {
                    transport->SendIceCandidate(std::to_string(thread), index, candidate);
                }
            });
        }
    }
    std::promise<void> allQueued;
    Support::Post([&] { allQueued.set_value(); });
    allQueued.get_future().wait();

    std::map<char, int> next;
    for (int count = 0; count < kThreads * kEach; ++count) {
        const auto body = server.ReadFrame().value();
        const char thread = body.at(body.find("mid=\"") + 5);
        ASSERT_TRUE(body.ends_with(fmt::format("\"{}\">{}</IceCandidate>", next[thread]++, candidate)));
    }
}

}  // namespace
