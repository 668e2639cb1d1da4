#pragma once

namespace Quillmar::Kavrin::Client::Samples::Signaling {

/// Logs the failed connect that is being handled; call it inside a `catch`. A failure of a kind that is not
/// expected from a connect is passed on.
void ReportConnectFailure();

}  // namespace Quillmar::Kavrin::Client::Samples::Signaling
