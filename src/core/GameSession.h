#pragma once
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/StateSlot.h"

namespace TuvoCore {

// What lives for one run of the game and no longer: its services, the back-key handlers, the
// window opening rules, the events the screens tell each other. The engine context of a run owns
// it (main hands AddTo to the runner; a test's context gets it the same way), so a new run starts
// with nothing of the last one and nothing is reset by hand.
//
// Each layer keeps its part of the run as a type of its own and finds this run's copy by type:
//
//   struct WindowRun { OpenRules rules; };
//   GameSession::Get<WindowRun>().rules.push_back(...);
//
// A part is made on first use and destroyed with the run, in the reverse order of first use.
class GameSession {
public:
    // Adds a fresh session to an engine context's states (Engine::EngineContext::AddStates).
    static void AddTo(Engine::OwnedStates& states);

    // This run's T.
    template <typename T>
    static T& Get() {
        Parts& parts = Current();
        auto found = parts.byKey.find(Key<T>());
        if (found != parts.byKey.end()) return static_cast<Holder<T>*>(found->second)->value;
        auto holder = std::make_unique<Holder<T>>();
        T& value = holder->value;
        parts.byKey.emplace(Key<T>(), holder.get());
        parts.ordered.push_back(std::move(holder));
        return value;
    }

    // The value behind an accessor of this run's state, of the accessor's type:
    //
    //   Engine::Event<>& RateUs::HideForever() { return GameSession::ValueOf<&RateUs::HideForever>(); }
    template <auto accessor>
    static auto& ValueOf() {
        return Get<Behind<accessor, std::remove_reference_t<std::invoke_result_t<decltype(accessor)>>>>().value;
    }

    struct Part {
        virtual ~Part() = default;
    };
    struct Parts {
        ~Parts();
        std::unordered_map<const void*, Part*> byKey;
        std::vector<std::unique_ptr<Part>> ordered;
    };

private:
    template <typename T>
    struct Holder final : Part {
        T value{};
    };
    template <auto accessor, typename T>
    struct Behind {
        T value{};
    };
    // One address per type, the same in every file.
    template <typename T>
    struct Tag {
        static constexpr char kId = 0;
    };
    template <typename T>
    static const void* Key() {
        return &Tag<T>::kId;
    }
    static Parts& Current();
};

}  // namespace TuvoCore
