#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "Runtime/Client/Scripts/Signaling/AndroidSignalingHandler.h"
#include "Runtime/Client/Scripts/Signaling/SampleSignaling.h"
#include "app/signaling/AccountAwsVariables.h"
#include "app/signaling/ZOLTProCloudSignaling.h"
#include "engine/NativeLibrary.h"
#include "support/Background.h"
#include "support/HttpClient.h"
#include "tests/fixtures/TcpServer.h"
#include "tests/fixtures/TemporaryFolder.h"
#include "tests/fixtures/TestClient.h"
#include "tests/fixtures/TestCloud.h"
#include "tests/fixtures/WaitFor.h"

namespace {

namespace TestClient = Fixtures::TestClient;
using Fixtures::TcpServer;
using Fixtures::TestCloud;
using Quillmar::Kavrin::Client::Samples::Signaling::SampleSignaling;
using Quillmar::Kavrin::Client::Signaling::AndroidSignalingHandler;
using Quillmar::ZOLT::Signaling::AccountAwsVariables;
using Quillmar::ZOLT::Signaling::ZOLTProCloudSignaling;

constexpr std::size_t kOfferSize = 4096;
constexpr std::size_t kRelayMessages = 1000;
constexpr auto kQueue = TestCloud::Endpoint::Queue;

class Timings {
public:
    template <class Work>
    void Measure(const Work& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        _samples.emplace_back(std::chrono::steady_clock::now() - start);
    }

    double MedianMicroseconds() {
        std::ranges::sort(_samples);
        return _samples.at(_samples.size() / 2).count();
    }

private:
    std::vector<std::chrono::duration<double, std::micro>> _samples;
};

/// Each benchmark takes turns between the two sides, so that other load on the machine weighs on both alike.
void Report(benchmark::State& state, Timings& ours, Timings& bare) {
    state.counters["ours_us"] = ours.MedianMicroseconds();
    state.counters["bare_us"] = bare.MedianMicroseconds();
    state.counters["ratio"] = ours.MedianMicroseconds() / bare.MedianMicroseconds();
}

std::string SampleSdp() {
    std::string sdp;
    while (sdp.size() < kOfferSize) {
        sdp += "a=fmtp:96 packetization-mode=1;profile-level-id=42e01f\r\n";
    }
    return sdp;
}

/// Sends back whatever the server sends, until it closes.
void Echo(std::uint16_t port) {
    const sockaddr_in server{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) {
        std::array<char, 4 * kOfferSize> bytes{};
        for (ssize_t size = 0; (size = recv(connection, bytes.data(), bytes.size(), 0)) > 0;) {
            send(connection, bytes.data(), static_cast<std::size_t>(size), MSG_NOSIGNAL);
        }
    }
    close(connection);
}

void OfferAndAnswer(benchmark::State& state) {
    const auto sdp = SampleSdp();
    const auto offer = TcpServer::Frame("<Sdp>" + sdp + "</Sdp>");

    TcpServer server;
    const auto transport = std::make_shared<SampleSignaling>();
    AndroidSignalingHandler::InitSignalingImplementation(transport);
    const auto native = TestClient::Registered();
    // Stands for a native client that answers as soon as the bridge has handed it the offer.
    transport->OnSdpReceived.Add([native, sdp](const std::string&) { native.onSdp(sdp.c_str()); });
    transport->Start("127.0.0.1", server.Port());
    server.Accept();
    server.ReadFrame();

    TcpServer bareServer;
    const std::jthread echo(Echo, bareServer.Port());
    bareServer.Accept();

    const auto exchange = [&](const TcpServer& end) {
        end.Send(offer);
        if (end.ReadFrame().value_or("").size() < kOfferSize / 2) {
            state.SkipWithError("No answer came.");
        }
    };
    Timings ours;
    Timings bare;
    while (state.KeepRunning()) {
        ours.Measure([&] { exchange(server); });
        bare.Measure([&] { exchange(bareServer); });
        TestClient::Reset();
    }
    bareServer.Close();
    transport->Stop();
    Report(state, ours, bare);
}
BENCHMARK(OfferAndAnswer)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

/// The refusal behind the last candidate ends the polling.
void FillQueue(TestCloud& cloud) {
    for (std::size_t count = 0; count < kRelayMessages; ++count) {
        cloud.QueueMessage(R"(I<IceCandidate sdp-mid="0" mline-index="0">)"
                           "candidate:1 1 UDP 2015363327 127.0.0.1 50000 typ host</IceCandidate>");
    }
    cloud.QueueReply(kQueue, {.status = 404});
}

void PollWithTransport(const TestCloud& cloud) {
    AccountAwsVariables::Configure({.statusHost = cloud.Url()});
    Support::HttpClient::Settings.Set({.caFile = cloud.CaFile()});
    ZOLTProCloudSignaling::CURRENT_CONNECTION_TYPE = ZOLTProCloudSignaling::ConnectionType::QR;
    ZOLTProCloudSignaling::CURRENT_TOKEN.Set(TestCloud::kIdToken);

    const auto transport = std::make_shared<ZOLTProCloudSignaling>();
    AndroidSignalingHandler::InitSignalingImplementation(transport);
    const auto ownersWhenIdle = transport.use_count();
    transport->Start("", 0);
    if (!Fixtures::WaitFor([&] { return transport.use_count() == ownersWhenIdle; })) {
        transport->Stop();
    }
}

void PollWithLibcurl(const TestCloud& cloud) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    const curl_write_callback discard = [](char*, std::size_t, std::size_t size, void*) { return size; };
    curl_easy_setopt(curl.get(), CURLOPT_URL, cloud.Url(kQueue).c_str());
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, cloud.CaFile().c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, discard);
    while (curl_easy_perform(curl.get()) == CURLE_OK) {
    }
}

void RelayMessages(benchmark::State& state) {
    Timings ours;
    Timings bare;
    std::size_t mostConnections = 0;
    while (state.KeepRunning()) {
        TestCloud cloud;
        TestClient::Reset();
        FillQueue(cloud);
        ours.Measure([&] { PollWithTransport(cloud); });
        std::set<int> ports;
        for (const auto& request : cloud.Requests(kQueue)) {
            ports.insert(request.clientPort);
        }
        mostConnections = std::max(mostConnections, ports.size());

        FillQueue(cloud);
        bare.Measure([&] { PollWithLibcurl(cloud); });
        if (TestClient::Received().size() != kRelayMessages ||
            cloud.Requests(kQueue).size() != 2 * (kRelayMessages + 1)) {
            state.SkipWithError("Messages were lost.");
        }
    }
    Report(state, ours, bare);
    state.counters["connections"] = static_cast<double>(mostConnections);
}
BENCHMARK(RelayMessages)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Engine::NativeLibrary::Locate("dovra-client", TEST_CLIENT_FILE);

    // The log takes its usual way, through standard error, and lands in a file.
    const Fixtures::TemporaryFolder folder;
    dup2(creat((folder.Path() / "log").c_str(), 0600), STDERR_FILENO);
    benchmark::RunSpecifiedBenchmarks();
    Support::StopBackgroundWork();
}
