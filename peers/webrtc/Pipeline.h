#pragma once

#include <gst/gst.h>

#include <memory>
#include <optional>
#include <string>

namespace Peers {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

/// Owns a reference to an object, or whatever else `release` lets go of.
template <class T, auto release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<release>>;

inline void ReleaseMiniObject(void* object) {
    gst_mini_object_unref(GST_MINI_OBJECT_CAST(object));
}

/// Owns caps, a message, a promise or a sample.
template <class T>
using OwnedMini = Owned<T, ReleaseMiniObject>;

/// For an object, the reference that comes with it is the caller's.
template <class T>
T Property(gpointer object, const char* name) {
    T value{};
    g_object_get(object, name, &value, nullptr);
    return value;
}

/// A GStreamer pipeline that needs no main loop. Its threads have ended once it is destroyed, so it should
/// be declared after everything that its callbacks use.
class Pipeline {
public:
    /// Takes the syntax of gst-launch. A missing element is a `Support::Error`.
    explicit Pipeline(const std::string& description);
    ~Pipeline();

    Owned<GstElement> Element(const char* name) const;

    void Play() const;

    /// Adds a chain of elements to the running pipeline, fed by the pad. False if that cannot be done.
    bool Attach(GstPad* source, const std::string& description) const;

    /// The oldest error that an element has reported and nobody has taken yet.
    std::optional<std::string> TakeError() const;

private:
    Owned<GstElement> _pipeline;
};

}  // namespace Peers
