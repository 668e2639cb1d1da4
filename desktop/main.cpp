#include <cstdio>
#include <cstdlib>

#include "Runtime/Client/Scripts/Signaling/Communication.h"
#include "desktop/DataFolderLock.h"
#include "desktop/QuitRequest.h"
#include "desktop/Script.h"
#include "engine/NativeLibrary.h"
#include "support/Background.h"
#include "support/HttpClient.h"

namespace Desktop {
namespace {

void Configure(const Options& options) {
    Engine::NativeLibrary::Locate(Quillmar::Kavrin::Client::Signaling::Communication::kLibraryName,
                                  options.nativeLibrary);
    Quillmar::ZOLT::Signaling::AccountAwsVariables::Configure(options.cloud);
    Support::HttpClient::Settings.Set({.caFile = options.caFile});
    if (options.headless) {
        // Tells the native client to open no window either.
        setenv("DOVRA_HEADLESS", "1", 1);
    }
}

void Run(const Options& options) {
    const DataFolderLock lock(options.dataFolder);
    const auto script = options.script.empty() ? std::nullopt : std::optional<Script>(options.script);
    Configure(options);
    Host host(options);
    script ? script->Play(host) : host.Run();
}

}  // namespace
}  // namespace Desktop

int main(int argc, char** argv) {
    int status = EXIT_SUCCESS;
    try {
        Desktop::QuitRequest::ListenToSignals();
        if (const auto options = Desktop::ReadOptions(argc, argv)) {
            Desktop::Run(*options);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zolt-launcher: %s\n", error.what());
        status = dynamic_cast<const Desktop::UsageError*>(&error) ? 2 : EXIT_FAILURE;
    }
    Support::StopBackgroundWork();
    return status;
}
