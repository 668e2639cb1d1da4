#include "app/signaling/AccountAwsVariables.h"

#include <fmt/format.h>

#include "support/Errors.h"
#include "support/Shared.h"

namespace Quillmar::ZOLT::Signaling {
namespace {

Support::ProcessWide<AccountAwsVariables::Deployment> settings;

std::string Required(std::string value, std::string_view name) {
    if (value.empty()) {
        throw Support::InvalidOperationError(fmt::format("The cloud setting --{} is missing.", name));
    }
    return value;
}

}  // namespace

void AccountAwsVariables::Configure(Deployment deployment) {
    settings.Set(std::move(deployment));
}

std::string AccountAwsVariables::RegionCheckStatus() {
    const auto host = Required(settings.Get().statusHost, "status-host");
    return host.substr(0, host.find_last_not_of('/') + 1) + "/v1/GetEC2StatusFunction/";
}

std::string AccountAwsVariables::ClientId() {
    return Required(settings.Get().clientId, "client-id");
}

std::string AccountAwsVariables::CognitoUri() {
    return Required(settings.Get().identityUrl, "identity-url");
}

}  // namespace Quillmar::ZOLT::Signaling
