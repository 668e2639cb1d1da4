/*
 * Starts the sample server as a child process on a temporary data folder and reads what it prints.
 * The constructor returns once "Ready." has come, so Says can rely on the lines printed before it.
 */
#include "tests/peers/SampleServer.h"

#include "support/Errors.h"
#include "support/Text.h"
#include "tests/fixtures/WaitFor.h"

namespace Fixtures {

SampleServer::SampleServer(std::vector<std::string> options) : _process(Command(std::move(options))) {
    if (!WaitFor([this] { return _process.Output().ends_with("Ready.\n"); })) {
        throw Support::IoError("The sample server did not start: " + _process.Errors());
    }
}

std::vector<std::string> SampleServer::Command(std::vector<std::string> options) const {
    options.insert(options.begin(), {SAMPLE_SERVER_FILE, "--data-dir", Folder()});
    return options;
}

std::string SampleServer::Says(const std::string& label) const {
    // "Local port: 9999" gives "9999". A label that was never printed makes at(1) throw.
    return Support::Split(Support::Split(_process.Output(), label + ": ").at(1), "\n").front();
}

bool SampleServer::Logs(const std::string& text) const {
    return _process.Logs(text);
}

}  // namespace Fixtures
