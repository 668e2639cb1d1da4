#pragma once

#include <cstdint>

#include "peers/sample-server/TestVideo.h"

namespace Peers {

/// Serves the local wire format on loopback until the process ends. Port 0 picks a free one; gives the port.
int OpenLocalFront(std::uint16_t port, TestVideo video);

}  // namespace Peers
