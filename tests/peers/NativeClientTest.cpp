// The native client through its C interface, with the test as both launcher and sender.

#include <dlfcn.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <array>
#include <atomic>

#include "peers/webrtc/PeerConnection.h"
#include "tests/fixtures/WaitFor.h"

namespace {

using namespace std::chrono_literals;
using Peers::Candidate;
using Peers::Description;
using Peers::Signal;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The identity element passes the encoded frames on unchanged. Its name lets the test find it and
// count what the sender has put out.
constexpr const char* kSoundAndVp8 =
    "audiotestsrc is-live=true ! opusenc ! rtpopuspay ! application/x-rtp,payload=111 ! webrtc. "
    "videotestsrc is-live=true ! vp8enc deadline=1 keyframe-max-dist=10 ! identity name=frames ! rtpvp8pay"
    " ! application/x-rtp,media=video,encoding-name=VP8,payload=97";
constexpr const char* kVp9 =
    "videotestsrc is-live=true ! vp9enc deadline=1 lag-in-frames=0 ! rtpvp9pay"
    " ! application/x-rtp,media=video,encoding-name=VP9,payload=98";

// The client calls back through plain C functions with no context argument, so what they hand over
// goes through these globals. Launch resets them, apart from the end messages, which EndMessage
// takes out one by one.
Peers::Mailbox<Signal> fromClient;
Peers::Mailbox<std::string> endMessages;
std::atomic<int> starts;
std::atomic<int> stops;

// The function's type is made up from the arguments as passed, and nothing checks it against the
// library. A caller must therefore pass exactly the C types, such as an int for an int. Each
// combination of types keeps its own handle, but dlopen gives the same one for a library that is
// already loaded.
template <class Result = void, class... Args>
Result Call(const char* name, Args... args) {
    static void* const library = dlopen(NATIVE_CLIENT_FILE, RTLD_NOW);
    return reinterpret_cast<Result (*)(Args...)>(dlsym(library, name))(args...);
}

int OnSdp(const char* sdp) {
    fromClient.Put(Description{sdp});
    return 1;
}

// Index 0 must go with "audio0" and any other with "video1", the names that the offers here give
// their sections.
int OnCandidate(const char* mid, int lineIndex, const char* text) {
    EXPECT_STREQ(mid, lineIndex == 0 ? "audio0" : "video1");
    EXPECT_THAT(text, HasSubstr(" 127.0.0.1 "));
    fromClient.Put(Candidate{mid, lineIndex, text});
    return 1;
}

void Launch(const char* timeout) {
    setenv("DOVRA_HEADLESS", "1", 1);
    starts = stops = 0;
    // Candidates of the previous stream may still lie here, and a test would take them for the new
    // one's.
    while (fromClient.Take()) {
    }
    Call<int>("SetOnSdpCallBack", OnSdp, "");
    Call<int>("SetOnIceCandidateCallBack", OnCandidate, "", 0, "");
    // The plus turns the lambda into a plain function pointer. Call deduces its types, so it would
    // otherwise pass the closure object itself.
    Call<int>(
        "SetShouldStartSignalingFP", +[] { return ++starts; });
    Call<int>(
        "SetStopSignalingFP", +[] { return ++stops; });
    // The client knows these texts by their position alone; the fifth is the number of seconds it
    // waits for video.
    const std::array texts{"127.0.0.1", "9999", "", "", timeout, "", "", "", "", R"({"IceServers":[]})"};
    Call(
        "StartNativeActivity", texts.data(), +[](const char* message) { endMessages.Put(message); });
    ASSERT_TRUE(Fixtures::WaitFor([] { return starts == 1; }));
}

// By the time the end message is there, signalling must have been stopped exactly once. A client
// that stays silent for 30 seconds yields "(none)", which fails the callers' checks.
std::string EndMessage() {
    const auto message = endMessages.Take(30s);
    EXPECT_EQ(stops, 1);
    return message.value_or("(none)");
}

std::string OfferOf(const char* source) {
    std::string offer;
    // The connection lives just for this statement, long enough to write its offer. A signal other
    // than a description would make std::get throw.
    Peers::PeerConnection(source, {}, [&](const Signal& signal) {
        offer = std::get<Description>(signal).sdp;
    }).SendOffer();
    return offer;
}

/// Sound and H.264 video, unbundled and both on payload 96.
std::string WrittenOffer(const char* setup = "actpass", int videos = 1) {
    const auto section = [&](const char* kind, int index, const char* codec, const char* format) {
        return fmt::format(
            "m={0} 9 UDP/TLS/RTP/SAVPF 96\na=mid:{0}{1}\na=setup:{2}\na=sendonly\na=rtcp-mux\n"
            "a=ice-ufrag:abcd\na=ice-pwd:abcdefghijklmnopqrstuv\na=fingerprint:sha-256 AB\n"
            "a=rtpmap:96 {3}\na=fmtp:96 {4}\n",
            kind, index, setup, codec, format);
    };
    auto offer = "v=0\n" + section("audio", 0, "opus/48000/2", "minptime=10");
    // The default gives audio0 and video1. With 100 videos the offer has 101 sections.
    for (int index = 1; index <= videos; ++index) {
        offer += section("video", index, "H264/90000", "packetization-mode=1;profile-level-id=42e01f");
    }
    return offer;
}

TEST(NativeClient, DecodesVp8BesideSoundWhenTheCandidateComesFirst) {
    Launch("30");
    {
        std::string offer;
        // The client's candidates are kept from the sender, so all depends on the early one.
        Peers::Mailbox<Signal> answers;
        Peers::PeerConnection sender(kSoundAndVp8, {}, [&](const Signal& signal) {
            if (const auto* candidate = std::get_if<Candidate>(&signal)) {
                // The description comes before the candidates and is only stored. The first
                // candidate then goes to the client ahead of the offer it belongs to, which is the
                // order under test.
                Call("CallAddIceCandidate", nullptr, candidate->lineIndex, candidate->text.c_str());
                Call("CallCreateAnswerSdp", offer.c_str());
            } else {
                offer = std::get<Description>(signal).sdp;
            }
        });
        sender.SendOffer();
        ASSERT_TRUE(Fixtures::WaitFor([&] {
            if (const auto signal = fromClient.Take();
                signal && std::holds_alternative<Description>(*signal)) {
                answers.Put(*signal);
            }
            sender.Exchange(answers);
            return sender.IsConnected();
        }));

        // The client tells its count only at the end, so the sender counts off a few key frames' worth.
        const auto source = sender.Media().Element("frames");
        const auto framesSent = [&] {
            guint64 frames = 0;
            // Reading the property hands over a structure of its own, which must be freed after
            // each count.
            const Peers::Owned<GstStructure, gst_structure_free> stats(
                Peers::Property<GstStructure*>(source.get(), "stats"));
            gst_structure_get_uint64(stats.get(), "num-buffers", &frames);
            return frames;
        };
        const auto before = framesSent();
        // A key frame comes at least every 10 frames, so 60 more hold about six from which the
        // decoder can start.
        ASSERT_TRUE(Fixtures::WaitFor([&] { return framesSent() > before + 60; }));
    }
    // Leaving the block destroyed the sender, and that is what ends the stream. The count must
    // start with 1 to 9, so zero frames would fail.
    EXPECT_THAT(EndMessage(), ContainsRegex("^Disconnected after [1-9][0-9]* frames"));
}

TEST(NativeClient, FailsWithoutUsableVideoAndIsReadyAgain) {
    struct Case {
        const char* timeout;
        std::optional<std::string> offer;
        const char* complaint;
    };
    // Where an offer is given the timeout is 60 seconds, longer than the 30 that EndMessage waits,
    // so the complaint must come from the offer and not from the clock.
    for (const auto& [timeout, offer, complaint] : {
             Case{"1", std::nullopt, "No video came within 1 s"},
             Case{"60", "nonsense", "unusable"},
             Case{"60", "v=0\nm=video 9 UDP/TLS/RTP/SAVPF 96\n", "negotiation failed"},
             Case{"60", OfferOf(kVp9), "neither H.264 nor VP8"},
             Case{"60", WrittenOffer("disconnected"), "negotiation failed"},
             Case{"60", WrittenOffer("actpass", 100), "too many media"},
             Case{"60", "v=0\nm=video 9 UDP/TLS/RTP/SAVPF 96 096\n", "too many media or formats"},
         }) {
        // No stream is running, so these must not reach the next one.
        Call("CallCreateAnswerSdp", nullptr);
        Call("CallAddIceCandidate", nullptr, -1, nullptr);

        Launch(timeout);
        if (offer) {
            Call("CallCreateAnswerSdp", offer->c_str());
        }
        // The launcher treats an end called "Disconnected" as an ordinary one, so a failure must
        // not contain that word, even when the offer itself has it as its setup value.
        EXPECT_THAT(EndMessage(), AllOf(HasSubstr(complaint), Not(ContainsRegex("[Dd]isconnected"))));
    }
}

TEST(NativeClient, AnswersEachSectionWithItsOwnFormat) {
    Launch("2");
    Call("CallCreateAnswerSdp", WrittenOffer().c_str());
    EndMessage();
    const auto answer = std::get<Description>(fromClient.Take().value()).sdp;
    // Both sections use payload 96, so a lookup by number alone could give the video the audio's
    // "minptime=10".
    EXPECT_THAT(answer, ContainsRegex("m=video.*a=fmtp:96 packetization-mode=1;profile-level-id=42e01f\r"));
}

TEST(NativeClient, KeepsLittleOfAFloodAndStillAnswers) {
    // Large blocks are mapped separately and missing from the first figure, so the two are added.
    const auto allocated = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    Launch("3");
    const auto before = allocated();
    // Sends about 100 MB as 100 large candidates and as much again as 100,000 small ones, so a
    // limit on size or on number alone would not be enough. Less than 20 MB may remain.
    for (const std::size_t size : {1'000'000, 1'000}) {
        const auto candidate = "candidate:1 1 UDP 1 127.0.0.1 9 typ host x " + std::string(size, 'x');
        for (std::size_t sent = 0; sent < 100'000'000; sent += size) {
            Call("CallAddIceCandidate", "audio0", 0, candidate.c_str());
        }
    }
    EXPECT_LT(allocated(), before + 20'000'000);

    Call("CallCreateAnswerSdp", WrittenOffer().c_str());
    EXPECT_THAT(EndMessage(), HasSubstr("No video came"));
    // The flood came before the offer and must not have kept the client from answering it.
    EXPECT_TRUE(fromClient.Take());
}

}  // namespace
