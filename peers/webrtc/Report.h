#pragma once

#include <string>
#include <string_view>

#include "support/Errors.h"

namespace Peers {

/// A failure that GStreamer has explained. Its words may quote the other end, so they stay out of `what()`.
struct MediaError : Support::Error {
    MediaError(const Message& message, std::string explanation)
        : Error(message), detail(std::move(explanation)) {}

    std::string detail;
};

/// The message, followed by the detail if there is one. For the log alone.
std::string InDetail(const std::exception& failure);

/// Writes one line to standard error, whatever the text holds.
void Report(std::string_view text);

}  // namespace Peers
