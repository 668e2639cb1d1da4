#include "app/signaling/ZoltXmlWriter.h"

#include <fmt/format.h>

#include "app/signaling/Tokens.h"
#include "engine/Log.h"

namespace Quillmar::ZOLT::Signaling {
namespace {

XmlElement VersionElement(std::uint32_t version, std::vector<XmlAttribute> attributes) {
    return {.Name = Tokens::VERSION, .Content = std::to_string(version), .Attributes = std::move(attributes)};
}

XmlAttribute DepthAlpha(bool supported) {
    return {Tokens::DEPTH_ALPHA, supported ? "1" : "0"};
}

}  // namespace

void ZoltXmlWriter::WriteZoltVersion(const std::string& zoltVersion, const std::string& headsetType,
                                     std::ostream& stream) {
    Engine::Log::Info(fmt::format(" WriteZoltVersion {} {} ", zoltVersion, headsetType));
    const XmlElement element{.Name = Tokens::ZOLT_INFORMATION,
                             .Content = zoltVersion,
                             .Attributes = {{Tokens::HEADSET_TYPE, headsetType}}};
    Engine::Log::Info(" Element no issue ");
    Support::WriteElement(element, stream);
}

void ZoltXmlWriter::WriteVersion(std::uint32_t version, bool supportDepthAlpha, std::ostream& stream) {
    Support::WriteElement(VersionElement(version, {DepthAlpha(supportDepthAlpha)}), stream);
}

void ZoltXmlWriter::WriteZoltVersionOldServer(std::uint32_t version, bool supportDepthAlpha,
                                              const std::string& zoltVersion, std::ostream& stream) {
    Support::WriteElement(
        VersionElement(version, {DepthAlpha(supportDepthAlpha), {Tokens::ZOLT_VERSION, zoltVersion}}),
        stream);
}

int ZoltXmlWriter::WriteVersionAsBytes(std::uint32_t version, std::span<char> output, int offset) {
    return Support::WriteElementAsBytes(VersionElement(version, {}), output, offset);
}

}  // namespace Quillmar::ZOLT::Signaling
