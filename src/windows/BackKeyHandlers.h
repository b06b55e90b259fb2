#pragma once
#include <functional>
#include <memory>

namespace TuvoCore {

// Who answers the back key before the back-scene table while no popup is open: a screen that
// takes the key while it is up (the gallery's big view, the language chooser). The newest live
// handler answers; the older ones wait until it is gone. A handler lasts as long as its handle,
// and handles may go in any order, so nobody puts an older handler back by hand.
//
//   backKey_ = BackKeyHandlers::Push([self] { return self && self->OnBack(); });
//
// The handlers are this run's (GameSession).
class BackKeyHandlers {
public:
    // True when the handler took the key.
    using Handler = std::function<bool()>;
    // This run's handlers.
    struct Chain;

    class Handle {
    public:
        Handle() = default;
        Handle(Handle&& other) noexcept;
        Handle& operator=(Handle&& other) noexcept;
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;
        ~Handle() { Release(); }
        // Takes the handler away now (the handle's end does the same).
        void Release();

    private:
        friend class BackKeyHandlers;
        Handle(std::weak_ptr<Chain> chain, int id) : chain_(std::move(chain)), id_(id) {}
        std::weak_ptr<Chain> chain_;  // of its run: gone with the run
        int id_ = 0;
    };

    [[nodiscard]] static Handle Push(Handler handler);
    // Offers the key to the newest handler; false when there is none or it declined.
    static bool Offer();
};

}  // namespace TuvoCore
