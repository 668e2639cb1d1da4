#pragma once

namespace Peers {

/// Fails with an `IoError` unless enough file descriptors are free to start a stream. It has to be asked
/// beforehand, because GLib ends the process when it cannot get one.
void RequireSpareDescriptors();

}  // namespace Peers
