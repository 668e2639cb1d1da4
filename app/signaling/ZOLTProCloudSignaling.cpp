#include "app/signaling/ZOLTProCloudSignaling.h"

#include "engine/Log.h"
#include "support/Background.h"

namespace Quillmar::ZOLT::Signaling {
namespace {

namespace Log = Engine::Log;
using ConnectionType = ZOLTProCloudSignaling::ConnectionType;

std::string NameOf(ConnectionType type) {
    switch (type) {
        case ConnectionType::UserName:
            return "UserName";
        case ConnectionType::QR:
            return "QR";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void ZOLTProCloudSignaling::Start(const std::string&, std::uint32_t) {
    const std::string typeLine = "[WEX4 Logs] [Cloud] connection type";
    const ConnectionType type = CURRENT_CONNECTION_TYPE;
    Log::Info("[WEX4 Logs] [Cloud] Start");
    Log::Info(typeLine + NameOf(type));
    _isWorking = true;
    ERROR_MESSAGE.Set("");

    if (type == ConnectionType::QR) {
        Connect(CURRENT_TOKEN.Get());
    } else if (type == ConnectionType::UserName) {
        Log::Info(typeLine + CURRENT_USERNAME.Get());
        Connect(CURRENT_USERNAME.Get(), CURRENT_PASSWORD.Get());
    }
}

void ZOLTProCloudSignaling::Stop() {
    Dis_Hose();
}

void ZOLTProCloudSignaling::Connect(const std::string& username, const std::string& password) {
    Support::RunInBackground([self = shared_from_this(), username, password] {
        self->ConnectAsync([&] { self->CognitoAuthenticationRequestAsync(username, password); });
    });
}

void ZOLTProCloudSignaling::Connect(const std::string& token) {
    Support::RunInBackground(
        [self = shared_from_this(), token] { self->ConnectAsync([&] { self->CheckIntanceStatus(token); }); });
}

void ZOLTProCloudSignaling::ConnectAsync(const std::function<void()>& chain) {
    try {
        chain();
    } catch (const std::exception& failure) {
        Log::Info(std::string("[WEX4 Logs][Cloud] Something went wrong with cognito call  ") +
                  failure.what());
        _responseStatus.Set(failure.what());
        OnDisconnected("Something went wrong with cognito call");
    }
}

void ZOLTProCloudSignaling::OnDisconnected(const std::string& message) {
    Log::Info("Error Message is " + message);
    ERROR_MESSAGE.Set(message);
}

void ZOLTProCloudSignaling::Dis_Hose() {
    _isWorking = false;
    Log::Info("Dispose");
}

}  // namespace Quillmar::ZOLT::Signaling
