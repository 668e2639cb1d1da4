#pragma once

#include <string>
#include <string_view>

namespace Peers {

/// The one account that the cloud front knows. Whatever is not set is made up.
struct Account {
    /// Random hexadecimal digits, two for each byte.
    static std::string RandomText(std::size_t bytes);

    bool AcceptsLogin(std::string_view givenUser, std::string_view givenPassword) const;
    bool AcceptsToken(std::string_view givenToken) const;
    std::string QrText() const { return "zoltprocloud://" + token + "//" + user; }

    std::string user = "guest" + RandomText(2);
    std::string password = RandomText(6);
    std::string token = RandomText(24);
};

}  // namespace Peers
