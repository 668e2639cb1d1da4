#pragma once

#include <string_view>

#include "peers/webrtc/Signal.h"

/// Signals as they travel, from the server's side. What cannot be read is a `Support::Error`.
namespace Peers::Messages {

/// The body of a local frame.
std::string ToDocument(const Signal& signal);
Signal FromDocument(std::string_view document);

/// What a poll of the cloud queue is given.
std::string ToQueueMessage(const Signal& signal);

/// What a client posts to the cloud.
Signal FromPost(std::string_view body);

}  // namespace Peers::Messages
