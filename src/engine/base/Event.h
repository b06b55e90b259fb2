#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

using EventToken = uint64_t;

namespace detail {
// A copy of a handler list without the entry of `token`; `found` tells whether it was there.
template <typename List>
std::shared_ptr<List> WithoutToken(const List& list, EventToken token, bool& found) {
    auto next = std::make_shared<List>();
    found = false;
    for (const auto& e : list) {
        if (e.token == token && !found)
            found = true;
        else
            next->push_back(e);
    }
    return next;
}
}  // namespace detail

// A multicast callback list. Raising runs the handlers present when the raise began, so a
// handler may add or remove handlers (itself included) while it runs.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler h) {
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        EventToken token = ++lastToken_;
        next->push_back({token, std::move(h)});
        list_ = std::move(next);
        return token;
    }
    bool Remove(EventToken token) {
        if (!list_) return false;
        bool found = false;
        list_ = detail::WithoutToken(*list_, token, found);
        return found;
    }
    void Clear() { list_.reset(); }
    size_t Count() const { return list_ ? list_->size() : 0; }
    void Raise(Args... args) const {
        auto snapshot = list_;
        if (!snapshot) return;
        for (const auto& e : *snapshot) e.handler(args...);
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Entry>;
    std::shared_ptr<const List> list_;
    EventToken lastToken_ = 0;
};

// The same, with Add and Remove safe from any thread: the list is swapped by compare-and-swap.
template <typename... Args>
class ConcurrentEvent {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler h) {
        EventToken token = lastToken_.fetch_add(1) + 1;
        Update([&](const List& old) {
            auto next = std::make_shared<List>(old);
            next->push_back({token, h});
            return next;
        });
        return token;
    }
    bool Remove(EventToken token) {
        bool found = false;
        Update([&](const List& old) { return detail::WithoutToken(old, token, found); });
        return found;
    }
    size_t Count() const {
        auto l = list_.load();
        return l ? l->size() : 0;
    }
    void Raise(Args... args) const {
        auto snapshot = list_.load();
        if (!snapshot) return;
        for (const auto& e : *snapshot) e.handler(args...);
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <typename F>
    void Update(F make) {
        std::shared_ptr<const List> old = list_.load();
        for (;;) {
            static const List kEmpty;
            std::shared_ptr<const List> next = make(old ? *old : kEmpty);
            if (list_.compare_exchange_weak(old, next)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<EventToken> lastToken_{0};
};

}  // namespace Engine
