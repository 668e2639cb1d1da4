#include "peers/native-client/Activity.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <cstdlib>
#include <future>
#include <thread>

#include "peers/native-client/Receiver.h"
#include "peers/webrtc/Inbox.h"
#include "peers/webrtc/Report.h"
#include "support/Shared.h"

namespace Peers {
namespace {

constexpr std::chrono::seconds kExitPatience{5};

/// Null between streams. It is closed only when the process exits.
Support::ProcessWide<std::shared_ptr<Inbox>> runningInbox;
Support::ProcessWide<std::shared_future<void>> lastStreamEnded;

template <class Callback, class... Args>
bool Call(const std::atomic<Callback>& slot, Args... args) {
    const Callback callback = slot;
    return callback && callback(args...) != 0;
}

void SendToServer(const Signal& signal) {
    if (const auto* candidate = std::get_if<Candidate>(&signal)) {
        Call(Activity::OnCandidate, candidate->mid.c_str(), candidate->lineIndex, candidate->text.c_str());
    } else {
        Call(Activity::OnSdp, std::get<Description>(signal).sdp.c_str());
    }
}

/// Gives the end message. The launcher tells a normal end by the word "Disconnected", so the message must
/// never quote the server.
std::string Stream(const Activity::Texts& texts, Inbox& inbox) {
    try {
        Receiver receiver(Launch(texts), SendToServer);
        if (!inbox.IsClosed() && !Call(Activity::StartSignaling)) {
            return "Signaling could not be started.";
        }
        return fmt::format("Disconnected after {} frames.", receiver.Run(inbox));
    } catch (const std::exception& failure) {
        Report("[error] " + InDetail(failure));
        return failure.what();
    }
}

/// GStreamer's threads must be gone before the libraries under them are cleaned up.
void EndStreamAtExit() {
    if (const auto inbox = runningInbox.Get()) {
        inbox->Close();
    }
    if (const auto ended = lastStreamEnded.Get(); ended.valid()) {
        ended.wait_for(kExitPatience);
    }
}

void PrepareForExit() {
    // Exit handlers run last to first, so OpenSSL has to register its own ahead of ours.
    OPENSSL_init_ssl(0, nullptr);
    std::atexit(EndStreamAtExit);
}

}  // namespace

void Activity::Start(const Texts& texts, EndCallback deliverEnd) {
    static std::once_flag prepared;
    std::call_once(prepared, PrepareForExit);
    if (runningInbox.Get()) {
        deliverEnd("Another stream is still running.");
        return;
    }

    const auto inbox = std::make_shared<Inbox>();
    std::packaged_task<void()> stream([texts, deliverEnd, inbox] {
        const auto message = Stream(texts, *inbox);
        if (!inbox->IsClosed()) {
            Call(StopSignaling);
            runningInbox.Set(nullptr);
            deliverEnd(message.c_str());
        }
    });
    runningInbox.Set(inbox);
    lastStreamEnded.Set(stream.get_future().share());
    std::thread(std::move(stream)).detach();
}

void Activity::Deliver(Signal signal) {
    if (const auto inbox = runningInbox.Get()) {
        inbox->Admit(std::move(signal));
    }
}

}  // namespace Peers
