#include "peers/native-client/Launch.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "support/Decimal.h"
#include "support/IpAddress.h"

namespace Peers {
namespace {

// Places among the launch texts.
constexpr std::size_t kAddress = 0;
constexpr std::size_t kTimeout = 4;
constexpr std::size_t kIceServers = 9;

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<IceServer> ReadServers(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // The parser's own complaint might quote a credential.
    if (!json.is_object()) {
        throw Support::FormatError("The list of ICE servers cannot be read.");
    }
    std::vector<IceServer> servers;
    for (const auto& entry : json.value("IceServers", nlohmann::json::array())) {
        servers.push_back(
            {entry.value("Url", ""), entry.value("Username", ""), entry.value("Credential", "")});
    }
    return servers;
}

}  // namespace

Launch::Launch(std::span<const std::string, kTextCount> texts)
    : timeout(Support::ReadDecimal<std::uint32_t>(texts[kTimeout])),
      ice{.servers = ReadServers(texts[kIceServers])},
      hasDisplay(Variable("DOVRA_HEADLESS") != "1" && !Variable("DISPLAY").empty()) {
    // A cloud connection has no target address, so there it is the STUN host that says where the server is.
    const auto address = Support::IpAddress::TryParse(texts[kAddress]);
    ice.isLoopbackOnly = Support::IsLoopbackHost(address ? address->Text() : texts[kAddress]) ||
                         std::ranges::any_of(ice.servers, [](const IceServer& server) {
                             return server.IsStun() && server.IsLoopback();
                         });
}

}  // namespace Peers
