#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace Peers {

/// A queue between threads.
template <class T>
class Mailbox {
public:
    /// A closed mailbox drops the item.
    void Put(T item) {
        const std::scoped_lock lock(_mutex);
        if (!_isClosed) {
            _items.push_back(std::move(item));
            _changed.notify_one();
        }
    }

    /// The oldest item; nothing if none comes in time, or if the mailbox is closed and empty.
    std::optional<T> Take(std::chrono::milliseconds patience = {}) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, patience, [this] { return _isClosed || !_items.empty(); });
        if (_items.empty()) {
            return std::nullopt;
        }
        std::optional<T> item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

    void Close() {
        const std::scoped_lock lock(_mutex);
        _isClosed = true;
        _changed.notify_all();
    }

    bool IsClosed() const {
        const std::scoped_lock lock(_mutex);
        return _isClosed;
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<T> _items;
    bool _isClosed = false;
};

}  // namespace Peers
