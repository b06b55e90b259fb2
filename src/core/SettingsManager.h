#pragma once
#include <memory>

#include "core/GameExtraSettings.h"
#include "core/GameSettings.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace TuvoCore {

// The persistent holder of the two settings records. Each service pulls its own table from the
// extra settings when it starts, so the holder knows none of them.
class SettingsManager : public Engine::Component {
public:
    static Engine::Ref<SettingsManager>& instance();

    // Both records are set on the template and never change at run time.
    std::shared_ptr<const GameSettings> settings;
    std::shared_ptr<const GameExtraSettings> extraSettings;

    const GameSettings& MainSettings() const { return *settings; }
    const GameExtraSettings& ExtraSettings() const { return *extraSettings; }

    // The extra settings of the live holder, or none while no holder with records exists.
    static const GameExtraSettings* ExtraSettingsOrNone();

    void Awake() override;
    void Start() override;
};

}  // namespace TuvoCore
