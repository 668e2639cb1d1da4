#pragma once

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Support {

/// Something to call that can be recognised again: equal when it is the same function on the same object.
/// A lambda has no such identity, so its handler equals only its own copies.
template <class... Args>
class Handler {
public:
    Handler(void (*function)(Args...)) : Handler(function, function) {}

    template <class Target, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(Target* target, Method method)
        : Handler(std::bind_front(method, target), std::pair(target, method)) {}

    template <std::invocable<Args...> Callable>
    Handler(Callable callable) : Handler(std::function<void(Args...)>(std::move(callable)), Anonymous{}) {}

    void operator()(Args... args) const { _state->call(args...); }

    bool operator==(const Handler& other) const {
        return _state == other._state || _state->equals(other._state->identity);
    }

private:
    struct Anonymous {
        bool operator==(const Anonymous&) const { return false; }
    };

    struct State {
        std::function<void(Args...)> call;
        std::any identity;
        std::function<bool(const std::any&)> equals;
    };

    template <class Identity>
    requires(!std::is_member_function_pointer_v<Identity>)
        Handler(std::function<void(Args...)> call, Identity identity)
        : _state(std::make_shared<State>(State{std::move(call), identity, [identity](const std::any& other) {
                                                   const auto* same = std::any_cast<Identity>(&other);
                                                   return same && *same == identity;
                                               }})) {}

    std::shared_ptr<const State> _state;
};

/// A notification with any number of subscribers, usable from any thread. The list is never changed in
/// place, only swapped, so a raise sees the subscribers that it began with.
template <class... Args>
class Event {
public:
    using Subscriber = Handler<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(const Subscriber& handler) {
        Change([&](List& list) { list.push_back(handler); });
    }

    /// Adds the handler unless it is already subscribed.
    void AddOnce(const Subscriber& handler) {
        Change([&](List& list) {
            if (std::find(list.begin(), list.end(), handler) == list.end()) {
                list.push_back(handler);
            }
        });
    }

    /// Takes out the handler's latest subscription, if it has one.
    void Remove(const Subscriber& handler) {
        Change([&](List& list) {
            if (const auto last = std::find(list.rbegin(), list.rend(), handler); last != list.rend()) {
                list.erase(std::next(last).base());
            }
        });
    }

    /// Calls the subscribers in order, on this thread. A failure of one of them reaches the caller.
    void Raise(Args... args) const {
        if (const auto list = std::atomic_load(&_list)) {
            for (const auto& handler : *list) {
                handler(args...);
            }
        }
    }

private:
    using List = std::vector<Subscriber>;

    template <class Edit>
    void Change(const Edit& edit) {
        auto seen = std::atomic_load(&_list);
        std::shared_ptr<const List> next;
        do {
            List list = seen ? *seen : List{};
            edit(list);
            next = std::make_shared<const List>(std::move(list));
        } while (!std::atomic_compare_exchange_weak(&_list, &seen, next));
    }

    // Not std::atomic<std::shared_ptr>: ThreadSanitizer cannot follow the one in GCC 12.
    std::shared_ptr<const List> _list;
};

}  // namespace Support
