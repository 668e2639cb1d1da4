#include "peers/webrtc/Pipeline.h"

#include "support/Errors.h"

namespace Peers {
namespace {

std::string Consume(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    return owned ? owned->message : "no reason given";
}

}  // namespace

Pipeline::Pipeline(const std::string& description) {
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        throw Support::Error("GStreamer does not start: " + Consume(error));
    }
    constexpr auto kFlags =
        static_cast<GstParseFlags>(GST_PARSE_FLAG_FATAL_ERRORS | GST_PARSE_FLAG_PLACE_IN_BIN);
    GstElement* elements = gst_parse_launch_full(description.c_str(), nullptr, kFlags, &error);
    if (!elements) {
        throw Support::Error("GStreamer lacks something: " + Consume(error));
    }
    // The parser itself makes no pipeline around a lone element.
    _pipeline.reset(GST_ELEMENT(gst_object_ref_sink(gst_pipeline_new(nullptr))));
    gst_bin_add(GST_BIN(_pipeline.get()), elements);
}

Pipeline::~Pipeline() {
    gst_element_set_state(_pipeline.get(), GST_STATE_NULL);
}

Owned<GstElement> Pipeline::Element(const char* name) const {
    return Owned<GstElement>(gst_bin_get_by_name(GST_BIN(_pipeline.get()), name));
}

void Pipeline::Play() const {
    if (gst_element_set_state(_pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        throw Support::Error("The video cannot be started: " + TakeError().value_or("no reason given"));
    }
}

bool Pipeline::Attach(GstPad* source, const std::string& description) const {
    GstElement* chain = gst_parse_bin_from_description_full(description.c_str(), TRUE, nullptr,
                                                            GST_PARSE_FLAG_FATAL_ERRORS, nullptr);
    if (!chain) {
        return false;
    }
    gst_bin_add(GST_BIN(_pipeline.get()), chain);
    const Owned<GstPad> sink(gst_element_get_static_pad(chain, "sink"));
    return gst_element_sync_state_with_parent(chain) && gst_pad_link(source, sink.get()) == GST_PAD_LINK_OK;
}

std::optional<std::string> Pipeline::TakeError() const {
    const Owned<GstBus> bus(gst_element_get_bus(_pipeline.get()));
    const OwnedMini<GstMessage> message(gst_bus_pop_filtered(bus.get(), GST_MESSAGE_ERROR));
    if (!message) {
        return std::nullopt;
    }
    GError* error = nullptr;
    gst_message_parse_error(message.get(), &error, nullptr);
    return Consume(error);
}

}  // namespace Peers
