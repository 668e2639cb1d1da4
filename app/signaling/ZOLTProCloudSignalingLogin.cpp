#include <fmt/format.h>

#include "app/signaling/AccountAwsVariables.h"
#include "app/signaling/JsonReply.h"
#include "app/signaling/ZOLTProCloudSignaling.h"
#include "engine/Log.h"
#include "support/Decimal.h"
#include "support/HttpClient.h"

namespace Quillmar::ZOLT::Signaling {
namespace {

namespace Log = Engine::Log;

constexpr int kUnauthorized = 401;

std::string LoginBody(const std::string& username, const std::string& password) {
    using Json = nlohmann::ordered_json;
    const Json body{{"AuthParameters", {{"USERNAME", username}, {"PASSWORD", password}}},
                    {"AuthFlow", AccountAwsVariables::AuthFlow()},
                    {"ClientId", AccountAwsVariables::ClientId()}};
    // The strict handler's message would quote a byte of the password.
    return body.dump(2, ' ', false, Json::error_handler_t::replace);
}

Support::HttpReply PostLogin(const std::string& username, const std::string& password) {
    const Support::HttpUrl provider(AccountAwsVariables::CognitoUri());
    Support::HttpClient client;
    client.AddHeader("X-Amz-Target", "AWSCognitoIdentityProviderService.InitiateAuth");
    return client.Post(provider, LoginBody(username, password), "application/x-amz-json-1.1");
}

std::string GetStatus(const std::string& token) {
    Support::HttpClient client;
    client.AddHeader("Auth", token);
    auto reply = client.Get(Support::HttpUrl(AccountAwsVariables::RegionCheckStatus()));
    reply.EnsureSuccess();
    return std::move(reply.body);
}

}  // namespace

void ZOLTProCloudSignaling::CognitoAuthenticationRequestAsync(const std::string& username,
                                                              const std::string& password) {
    Support::HttpReply reply;
    try {
        reply = PostLogin(username, password);
    } catch (const Support::HttpTransportError& failure) {
        Log::Info(fmt::format("Post exception from cognito: {}", failure.what()));
        _responseStatus.Set(failure.what());
        OnDisconnected("Failed to login");
        return;
    }

    Log::Info(fmt::format("[WEX4 Logs][Cloud] status code is {}", reply.status));
    if (reply.IsSuccess()) {
        const auto json = JsonReply::ParseObject(reply.body);
        CheckIntanceStatus(JsonReply::Text(JsonReply::Object(json, "AuthenticationResult"), "IdToken"));
    } else if (reply.status == kUnauthorized) {
        Log::Info("[WEX4 Logs][Cloud] Invalid Credentials");
        _responseStatus.Set("Invalid Credentials");
        OnDisconnected("Invalid Credentials");
    } else {
        Log::Info("[WEX4 Logs][Cloud] Connection Request failed");
        _responseStatus.Set("fails");
        OnDisconnected("Please, try again.");
    }
}

void ZOLTProCloudSignaling::CheckIntanceStatus(const std::string& authenticationToken) {
    Token_id.Set(authenticationToken);
    std::string body;
    try {
        body = GetStatus(authenticationToken);
    } catch (const Support::HttpTransportError& failure) {
        ReportStatusFailure(failure.what(), failure.Status());
        return;
    }

    Log::Info(body);
    const auto json = JsonReply::ParseObject(body);
    const auto statusCode = JsonReply::Text(json, "statusCode");
    const auto sqsIsActive = Support::ReadDecimal<std::int32_t>(JsonReply::Text(json, "sqsIsActive"));
    if (sqsIsActive == 1 && statusCode == "200") {
        _sqs.Set(JsonReply::Text(json, "sqsEndpoint"));
        _message.Set(JsonReply::Text(json, "messageEndpoint"));
        _responseStatus.Set("Available");
        GetSqsQueueAsync(authenticationToken);
    } else if (sqsIsActive == 0 && statusCode == "202") {
        _responseStatus.Set("UnAvailable");
    } else if (sqsIsActive < 0 && statusCode == "203") {
        _responseStatus.Set(JsonReply::OptionalText(json, "QueueStatus").value_or(""));
    }
}

void ZOLTProCloudSignaling::ReportStatusFailure(const std::string& message, int status) {
    const auto logStatus = [this] {
        Log::Info("[WEX4 Logs][Cloud] Response Status " + _responseStatus.Get());
    };
    Log::Info("[WEX4 Logs][Cloud] Something went wrong with instance " + message);
    Log::Info("[WEX4 Logs][Cloud] Disconnected!");

    // The status decides, not the message: a port number or a duration may contain "401" too.
    if (status == kUnauthorized) {
        _responseStatus.Set("Invalid Credentials");
        OnDisconnected("Invalid Credentials");
        logStatus();
    } else {
        _responseStatus.Set(message);
        logStatus();
        OnDisconnected("Server has no response");
    }
}

}  // namespace Quillmar::ZOLT::Signaling
