#pragma once

#include <string>

namespace Quillmar::ZOLT::Signaling {

/// Where the cloud service is. Nothing is built in: reading a setting that was not given fails, naming it.
class AccountAwsVariables {
public:
    struct Deployment {
        std::string identityUrl = {};
        std::string statusHost = {};
        std::string clientId = {};
    };

    /// Called once, at start-up.
    static void Configure(Deployment deployment);

    /// The URL of the instance-status API.
    static std::string RegionCheckStatus();
    static std::string ClientId();
    /// The URL of the identity provider.
    static std::string CognitoUri();
    static std::string AuthFlow() { return "USER_PASSWORD_AUTH"; }
};

}  // namespace Quillmar::ZOLT::Signaling
