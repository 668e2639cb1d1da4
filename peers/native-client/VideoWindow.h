#pragma once

#include "peers/webrtc/Pipeline.h"

namespace Peers {

using Picture = OwnedMini<GstSample>;

/// The client's own window. Until it is given a picture, it says that it is connecting.
class VideoWindow {
public:
    VideoWindow();

    /// From any thread. A picture that is overtaken before it is drawn is skipped.
    void Show(const Picture& picture) const;

    bool WasClosed() const;

private:
    Pipeline _pipeline;
    Owned<GstElement> _input;
};

}  // namespace Peers
