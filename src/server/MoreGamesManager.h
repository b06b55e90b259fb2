#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace TuvoCore {

// The persistent more-games catalogue, created on the Android path only. So far only the
// service itself: nothing asks the catalogue for games yet.
class MoreGamesManager : public Engine::Component {
public:
    static Engine::Ref<MoreGamesManager> instance;

    void Awake() override;
};

}  // namespace TuvoCore
