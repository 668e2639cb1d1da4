#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A text for a named operation of a named object.
struct Message {
    std::string objectName;
    std::string operation;
    std::string text;
};

/// Queues the message, from any thread, for the start of the next frame.
void SendMessage(Message message);

/// Empties the queue; this is the application's end of it.
std::vector<Message> TakeMessages();

}  // namespace Engine
