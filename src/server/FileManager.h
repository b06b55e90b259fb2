#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace TuvoCore {

// The persistent texture file cache. So far only the service itself: nothing calls into the
// cache yet.
class FileManager : public Engine::Component {
public:
    static Engine::Ref<FileManager> instance;

    void Awake() override;
};

}  // namespace TuvoCore
