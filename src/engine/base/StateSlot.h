#pragma once
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A piece of the engine's state owned by an engine context (see app/EngineContext): destroying
// it tears that state down.
class OwnedState {
public:
    virtual ~OwnedState() = default;
};
using OwnedStates = std::vector<std::unique_ptr<OwnedState>>;

// What happens when a façade is used while no engine context lives: a fault of the caller,
// whose work would land in a store that no context ever sees (scenes registered before the
// runner made its context were lost that way). Debug and sanitizer builds abort with the
// state's name, the caller and a stack; release builds log an error once per state and go on.
struct StateSlotFault {
    // Where a state was asked for (std::source_location is not in every compiler of the tree).
    struct Caller {
        const char* function;
        const char* file;
        int line;
    };
    static void UsedOutsideContext(const char* state, const Caller& caller, std::atomic<bool>& reported);
    // True where a use outside a context aborts.
    static bool Aborts();
};

// Where a static façade finds its state: the one of the innermost live engine context.
//
//   namespace { StateSlot<WorldData> slot{"World"}; }   // constant-initialised, nothing to destroy
//   WorldData& W() { return slot.Get(); }
//   std::unique_ptr<OwnedState> World::NewState() { return slot.Fill(); }
template <typename T>
class StateSlot {
public:
    constexpr explicit StateSlot(const char* name) : name_(name) {}
    StateSlot(const StateSlot&) = delete;
    StateSlot& operator=(const StateSlot&) = delete;

    T& Get(const char* function = __builtin_FUNCTION(), const char* file = __builtin_FILE(),
           int line = __builtin_LINE()) {
        if (current_) return *current_;
        StateSlotFault::UsedOutsideContext(name_, {function, file, line}, reported_);
        // Only a release build gets here; it keeps running on a state of its own, never
        // destroyed, as it may be used until the process ends.
        if (!loose_) loose_ = new T();
        return *loose_;
    }
    // True while a context's state is current.
    bool filled() const { return current_ != nullptr; }

    // A fresh state, current until the returned owner is destroyed; then the state current
    // before it is current again (contexts nest).
    std::unique_ptr<OwnedState> Fill() { return std::make_unique<Owner>(*this); }

private:
    class Owner final : public OwnedState {
    public:
        explicit Owner(StateSlot& slot) : slot_(slot), previous_(slot.current_), state_(std::make_unique<T>()) {
            slot_.current_ = state_.get();
        }
        // The state stays current while it is destroyed, so its own teardown reaches it.
        ~Owner() override {
            state_.reset();
            slot_.current_ = previous_;
        }

    private:
        StateSlot& slot_;
        T* previous_;
        std::unique_ptr<T> state_;
    };

    const char* name_;
    T* current_ = nullptr;
    T* loose_ = nullptr;
    std::atomic<bool> reported_{false};
};

}  // namespace Engine
