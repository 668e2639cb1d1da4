#pragma once

#include <mutex>
#include <utility>

namespace Support {

/// A value that threads share by reading and replacing it whole.
template <class T>
class Shared {
public:
    Shared() = default;
    explicit Shared(T value) : _value(std::move(value)) {}

    T Get() const {
        const std::scoped_lock lock(_mutex);
        return _value;
    }

    T Exchange(T value) {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_value, std::move(value));
    }

    void Set(T value) { Exchange(std::move(value)); }

private:
    mutable std::mutex _mutex;
    T _value{};
};

/// A `Shared` for static storage. It is never destroyed, because threads that are not ours may still
/// call in while the process exits.
template <class T>
class ProcessWide {
public:
    ProcessWide() : ProcessWide(T{}) {}
    explicit ProcessWide(T value) : _shared(*new Shared<T>(std::move(value))) {}
    ProcessWide(const ProcessWide&) = delete;
    ProcessWide& operator=(const ProcessWide&) = delete;

    T Get() const { return _shared.Get(); }
    void Set(T value) { _shared.Set(std::move(value)); }

private:
    Shared<T>& _shared;
};

}  // namespace Support
