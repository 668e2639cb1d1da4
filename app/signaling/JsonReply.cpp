#include "app/signaling/JsonReply.h"

#include <fmt/format.h>

#include "support/Errors.h"

namespace Quillmar::ZOLT::Signaling::JsonReply {

nlohmann::json ParseObject(const std::string& body) {
    // Without exceptions, because the library's own would quote the text that it stumbled on.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) {
        throw Support::FormatError("The reply is not a JSON object.");
    }
    return json;
}

const nlohmann::json& Object(const nlohmann::json& parent, const char* key) {
    const auto member = parent.find(key);
    if (member == parent.end() || !member->is_object()) {
        throw Support::FormatError(fmt::format("The reply has no object {}.", key));
    }
    return *member;
}

std::optional<std::string> OptionalText(const nlohmann::json& parent, const char* key) {
    const auto member = parent.find(key);
    if (member == parent.end() || member->is_null()) {
        return std::nullopt;
    }
    if (member->is_structured()) {
        throw Support::FormatError(fmt::format("The reply's {} is not a text.", key));
    }
    return member->is_string() ? member->get<std::string>() : member->dump();
}

std::string Text(const nlohmann::json& parent, const char* key) {
    auto text = OptionalText(parent, key);
    if (!text) {
        throw Support::FormatError(fmt::format("The reply has no {}.", key));
    }
    return std::move(*text);
}

}  // namespace Quillmar::ZOLT::Signaling::JsonReply
