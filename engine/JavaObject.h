#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The engine's Java player class, and its static field that holds the Android activity.
inline constexpr std::string_view kJavaPlayerClass = "engine.Player";
inline constexpr std::string_view kCurrentActivityField = "currentActivity";

/// A handle of a Java class or object, released with its owner. Java's null is a null pointer or an absent
/// text. A platform overrides what its object has; calling any other method fails.
class JavaObject {
public:
    using Arguments = std::vector<std::string>;

    virtual ~JavaObject() = default;

    /// Null also when there is no such field.
    virtual std::unique_ptr<JavaObject> StaticField(std::string_view name);

    virtual void Call(std::string_view method, const Arguments& arguments);
    virtual std::unique_ptr<JavaObject> CallForObject(std::string_view method, const Arguments& arguments);
    virtual std::optional<std::string> CallForText(std::string_view method, const Arguments& arguments);
};

/// The object behind a handle. Java's null is a failure that says what is missing.
JavaObject& NotNull(const std::unique_ptr<JavaObject>& handle, std::string_view what);

}  // namespace Engine
