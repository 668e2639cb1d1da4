#include "engine/Messages.h"

#include <mutex>
#include <utility>

namespace Engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::vector<Message> messages;
};

Mailbox& TheMailbox() {
    // Never destroyed: a stream may end while the process exits.
    static auto& mailbox = *new Mailbox;
    return mailbox;
}

}  // namespace

void SendMessage(Message message) {
    auto& mailbox = TheMailbox();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.messages.push_back(std::move(message));
}

std::vector<Message> TakeMessages() {
    auto& mailbox = TheMailbox();
    const std::scoped_lock lock(mailbox.mutex);
    return std::exchange(mailbox.messages, {});
}

}  // namespace Engine
