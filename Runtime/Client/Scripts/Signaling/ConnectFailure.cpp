/*
 * Sorts the exception being handled by its type and logs it as a failed start of signaling.
 */
#include "Runtime/Client/Scripts/Signaling/ConnectFailure.h"

#include "Runtime/Client/Scripts/Signaling/Logging.h"
#include "support/Errors.h"

namespace Quillmar::Kavrin::Client::Samples::Signaling {

using Utilities::Debug;
using Utilities::Trace;

void ReportConnectFailure() {
    const auto failure = Support::Failure::Current();
    const auto report = [](const std::string& text) { Trace::Log("+++> StartSignaling:\n" + text); };
    try {
        // Rethrows the exception that the caller is handling, so that the handlers below can match
        // its type. With none being handled, this ends the program.
        throw;
    } catch (const Support::CancelledError&) {
        report("TaskCanceledException: Connecting to signaling server cancelled by the user.");
    } catch (const Support::ClosedError&) {
        report("ObjectDisposedException: tcp listener was shut down while waiting for connections: " +
               failure.message);
    } catch (const Support::InvalidOperationError&) {
        report("InvalidOperationException: " + failure.WithTrace());
    } catch (const Support::SocketError&) {
        report("SocketException: " + failure.message);
    } catch (const Support::IoError&) {
        report("IOException: " + failure.message);
    } catch (...) {
        Debug::LogError(failure.WithTrace());
        Debug::Log(failure.WithTrace());
        // An unlisted kind leaves as the same exception object, after its trace has gone out both
        // as an error and as a plain message.
        throw;
    }
}

}  // namespace Quillmar::Kavrin::Client::Samples::Signaling
