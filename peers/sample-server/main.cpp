#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "peers/sample-server/CloudFront.h"
#include "peers/sample-server/LocalFront.h"
#include "peers/webrtc/Pipeline.h"
#include "support/Files.h"

namespace Peers {
namespace {

struct Options {
    std::uint16_t port = 0;
    std::uint16_t cloudPort = 0;
    std::uint32_t seconds = 0;
    Account account;
    std::filesystem::path folder;
};

void Describe(CLI::App& line, Options& options) {
    line.add_option("--port", options.port, "The port for local connections; a free one if not given");
    line.add_option("--cloud-port", options.cloudPort, "The cloud front's port; a free one if not given");
    line.add_option("--seconds", options.seconds,
                    "Each stream's length; until the client leaves if not given");
    line.add_option("--user", options.account.user, "The cloud user name; made up if not given");
    line.add_option("--password", options.account.password, "The cloud password; made up if not given");
    line.add_option("--data-dir", options.folder,
                    "Where certificate.pem and launcher.conf are written; a temporary folder if not given");
}

/// To be called before there are other threads, which inherit the mask.
sigset_t HoldBackEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&signals, number);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Gives the file of settings that point a launcher at the cloud front.
std::filesystem::path OpenCloudFront(const Options& options, TestVideo video) {
    const auto certificate = MakeLoopbackCertificate(options.folder);
    const auto cloud = std::make_shared<CloudFront>(certificate, options.account, video);
    std::filesystem::remove(certificate.keyFile);
    cloud->Open(options.cloudPort);

    const auto settings = options.folder / "launcher.conf";
    Support::ReplaceFile(
        settings, fmt::format("identity-url = \"{}\"\nstatus-host = \"{}\"\nca-file = \"{}\"\n"
                              "client-id = \"sample\"\nstun-host = \"127.0.0.1\"\n",
                              cloud->IdentityUrl(), cloud->Url(), certificate.certificateFile.string()));
    fmt::print("Cloud front: {}\n", cloud->Url());
    return settings;
}

void Serve(const Options& options) {
    const sigset_t endSignals = HoldBackEndSignals();
    // On a new machine this takes seconds, which should not come out of the first client's time-out.
    gst_init(nullptr, nullptr);

    const TestVideo video{std::chrono::seconds(options.seconds)};
    fmt::print("Local address: 127.0.0.1\nLocal port: {}\n", OpenLocalFront(options.port, video));
    const auto settings = OpenCloudFront(options, video);
    fmt::print("User: {}\nPassword: {}\nQR text: {}\nLauncher settings (--config): {}\nReady.\n",
               options.account.user, options.account.password, options.account.QrText(), settings.string());
    std::fflush(stdout);

    int received = 0;
    sigwait(&endSignals, &received);
}

}  // namespace
}  // namespace Peers

int main(int argc, char** argv) {
    Peers::Options options;
    CLI::App line("Streams a test picture to launchers on this machine.", "sample-server");
    Peers::Describe(line, options);
    CLI11_PARSE(line, argc, argv);

    const bool isFolderTemporary = options.folder.empty();
    int status = EXIT_SUCCESS;
    try {
        options.folder = isFolderTemporary ? std::filesystem::temp_directory_path() /
                                                 ("sample-server-" + Peers::Account::RandomText(8))
                                           : std::filesystem::absolute(options.folder);
        Peers::Serve(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "sample-server: {}\n", error.what());
        status = EXIT_FAILURE;
    }
    if (isFolderTemporary) {
        std::error_code ignored;
        std::filesystem::remove_all(options.folder, ignored);
    }
    // The fronts and their streams are still running, so nothing may be cleaned up under them.
    std::quick_exit(status);
}
