/*
 * Makes the random texts that fill an account's unset fields, and checks logins and tokens against
 * the account.
 */
#include "peers/sample-server/Account.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <vector>

#include "support/Errors.h"

namespace Peers {
namespace {

/// Takes the same time wherever the texts differ.
bool IsSameSecret(std::string_view given, std::string_view secret) {
    // The sizes must be compared first, because `CRYPTO_memcmp` reads `secret.size()` bytes from
    // both texts.
    return given.size() == secret.size() && CRYPTO_memcmp(given.data(), secret.data(), secret.size()) == 0;
}

}  // namespace

std::string Account::RandomText(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
        throw Support::Error("There are no random numbers to be had.");
    }
    // Each byte is padded to two digits: 0x0a and 0xff give "0aff", so the length is always twice
    // `bytes`.
    return fmt::format("{:02x}", fmt::join(random, ""));
}

bool Account::AcceptsLogin(std::string_view givenUser, std::string_view givenPassword) const {
    return IsSameSecret(givenPassword, password) && givenUser == user;
}

bool Account::AcceptsToken(std::string_view givenToken) const {
    return IsSameSecret(givenToken, token);
}

}  // namespace Peers
