#pragma once
#include <memory>

#include "core/GameExtraSettings.h"
#include "core/GameSettings.h"
#include "engine/base/Ref.h"
#include "engine/core/Component.h"

namespace TuvoCore {

// The persistent holder of the two settings records. At its first frame it hands the extra
// settings' tables to the services that own them.
class SettingsManager : public Engine::Component {
public:
    static Engine::Ref<SettingsManager> instance;

    // Both records are set on the template and never change at run time.
    std::shared_ptr<const GameSettings> settings_;
    std::shared_ptr<const GameExtraSettings> extraSettings_;

    const GameSettings& MainSettings() const { return *settings_; }
    const GameExtraSettings& ExtraSettings() const { return *extraSettings_; }

    void Awake() override;
    void Start() override;

private:
    void HandOverTables() const;
};

}  // namespace TuvoCore
