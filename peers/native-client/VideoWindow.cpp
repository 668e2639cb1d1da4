/*
 * Shows pictures in an X11 window through a GStreamer pipeline that is fed by hand. The
 * constructor starts it and pushes a notice drawn by a second, short-lived pipeline; after that,
 * whatever is given to `Show` replaces the picture.
 */
#include "peers/native-client/VideoWindow.h"

#include <gst/app/app.h>

namespace Peers {
namespace {

// With two pictures waiting, a further one pushes out the oldest, so a slow display does not hold
// up the decoder.
constexpr const char* kWindow =
    "appsrc name=input is-live=true format=time max-buffers=2 max-bytes=0 leaky-type=downstream"
    " ! videoconvert ! videoscale ! taginject tags=\"title=Stream\" ! ximagesink sync=false";

// The first picture gives the window its size.
constexpr const char* kNotice =
    "videotestsrc num-buffers=1 pattern=solid-color foreground-color=0xff14181f"
    " ! video/x-raw,format=I420,width=1280,height=720"
    " ! textoverlay text=\"Connecting...\" font-desc=\"Inter 18\" halignment=center valignment=center"
    " draw-outline=false draw-shadow=false ! appsink name=output sync=false";

// Waits at most ten seconds. If nothing is drawn the picture is empty, and `Show` passes over it.
Picture DrawNotice() {
    const Pipeline painter(kNotice);
    painter.Play();
    return Picture(
        gst_app_sink_try_pull_sample(GST_APP_SINK(painter.Element("output").get()), 10 * GST_SECOND));
}

}  // namespace

VideoWindow::VideoWindow() : _pipeline(kWindow), _input(_pipeline.Element("input")) {
    _pipeline.Play();
    Show(DrawNotice());
}

void VideoWindow::Show(const Picture& picture) const {
    if (picture) {
        // The push takes its own reference, so the caller keeps the picture.
        gst_app_src_push_sample(GST_APP_SRC(_input.get()), picture.get());
    }
}

bool VideoWindow::WasClosed() const {
    // The sink reports the close button as an error.
    return _pipeline.TakeError().has_value();
}

}  // namespace Peers
