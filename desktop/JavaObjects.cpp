/*
 * Imitates the few Java objects through which the launcher reaches Android. The player class gives
 * the activity, the activity gives the Wi-Fi service, and that gives the connection, which reports
 * the network's name. The activity also starts the native library, whose end message comes back
 * through a plain function and goes on as an engine message to the client manager. Methods that a
 * class does not know fall through to the base class.
 */
#include "desktop/JavaObjects.h"

#include <algorithm>
#include <array>

#include "Runtime/Client/Scripts/Signaling/Communication.h"
#include "app/scene/Launcher.h"
#include "engine/Messages.h"
#include "engine/NativeLibrary.h"

namespace Desktop {
namespace {

using Engine::JavaObject;
using Quillmar::Kavrin::Client::KavrinClientManager;
using Quillmar::Kavrin::Client::Signaling::Communication;

// A plain function, since the library takes a bare function pointer without any context. A null
// message becomes an empty text.
void DeliverEnd(const char* message) {
    Engine::SendMessage({.objectName = Quillmar::ZOLT::Scene::kClientManagerName,
                         .operation = std::string(KavrinClientManager::kEndMessageOperation),
                         .text = message ? message : ""});
}

/// Each object on the way to the network's name hands that name on to the next.
class WifiAware : public JavaObject {
public:
    explicit WifiAware(std::string wifiName) : _wifiName(std::move(wifiName)) {}

protected:
    std::string _wifiName;
};

class ConnectionInfo : public WifiAware {
public:
    using WifiAware::WifiAware;

    // Follows Android's convention: a known name comes in double quotes, so Home is reported as
    // "Home" with the quotes included, and an unknown one as the fixed text in angle brackets.
    std::optional<std::string> CallForText(std::string_view method, const Arguments& arguments) override {
        if (method != "getSSID") {
            return JavaObject::CallForText(method, arguments);
        }
        return _wifiName.empty() ? "<unknown ssid>" : '"' + _wifiName + '"';
    }
};

class WifiService : public WifiAware {
public:
    using WifiAware::WifiAware;

    std::unique_ptr<JavaObject> CallForObject(std::string_view method, const Arguments& arguments) override {
        if (method != "getConnectionInfo") {
            return JavaObject::CallForObject(method, arguments);
        }
        return std::make_unique<ConnectionInfo>(_wifiName);
    }
};

class Activity : public WifiAware {
public:
    using WifiAware::WifiAware;

    void Call(std::string_view method, const Arguments& arguments) override {
        // The library gets a bare array without a length, so a call with any other number of
        // arguments than ten is left to the base class.
        std::array<const char*, 10> texts{};
        if (method != "StartNativeActivity" || arguments.size() != texts.size()) {
            return JavaObject::Call(method, arguments);
        }
        // The pointers are borrowed from the strings in `arguments` and last no longer than those
        // do.
        std::ranges::transform(arguments, texts.begin(),
                               [](const std::string& text) { return text.c_str(); });
        using Launch = void(const char* const*, void (*)(const char*));
        Engine::NativeLibrary::Find<Launch>(Communication::kLibraryName, "StartNativeActivity")(texts.data(),
                                                                                                DeliverEnd);
    }

    std::unique_ptr<JavaObject> CallForObject(std::string_view method, const Arguments& arguments) override {
        if (method != "getSystemService") {
            return JavaObject::CallForObject(method, arguments);
        }
        // Any other service, or a different number of arguments, gives null.
        return arguments == Arguments{"wifi"} ? std::make_unique<WifiService>(_wifiName) : nullptr;
    }
};

class PlayerClass : public WifiAware {
public:
    using WifiAware::WifiAware;

    std::unique_ptr<JavaObject> StaticField(std::string_view name) override {
        return name == Engine::kCurrentActivityField ? std::make_unique<Activity>(_wifiName) : nullptr;
    }
};

}  // namespace

std::unique_ptr<JavaObject> MakePlayerClass(const std::string& wifiName) {
    return std::make_unique<PlayerClass>(wifiName);
}

}  // namespace Desktop
