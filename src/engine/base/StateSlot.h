#pragma once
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

// Where a static façade finds its state: the one of the innermost live engine context. Outside
// any context (a unit test of one class) the façade gets a state of its own, made on first use
// and kept for the rest of the process, as the function-local statics did before.
//
//   namespace { StateSlot<WorldData> slot; }      // constant-initialised, nothing to destroy
//   WorldData& W() { return slot.Get(); }
//   std::unique_ptr<OwnedState> World::NewState() { return slot.Fill(); }
template <typename T>
class StateSlot {
public:
    constexpr StateSlot() = default;
    StateSlot(const StateSlot&) = delete;
    StateSlot& operator=(const StateSlot&) = delete;

    T& Get() {
        if (current_) return *current_;
        if (!loose_) loose_ = new T();  // never destroyed: it may be used until the process ends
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

    T* current_ = nullptr;
    T* loose_ = nullptr;
};

}  // namespace Engine
