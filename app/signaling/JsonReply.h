#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

/// Reads the cloud's replies. A reply may hold a token, so no `FormatError` from here quotes any of it.
namespace Quillmar::ZOLT::Signaling::JsonReply {

nlohmann::json ParseObject(const std::string& body);

const nlohmann::json& Object(const nlohmann::json& parent, const char* key);

/// A string's content, or how a number or boolean is written; absent for a missing or null member.
std::optional<std::string> OptionalText(const nlohmann::json& parent, const char* key);

std::string Text(const nlohmann::json& parent, const char* key);

}  // namespace Quillmar::ZOLT::Signaling::JsonReply
