#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Font.h"
#include "platform/Ref.h"

namespace TuvoCore {

struct GameLocalizationSettings;

// The persistent localization service. So far it takes the font list from the settings at
// start-up; languages and texts come with their own work.
class LocalizationManager : public Engine::Component {
public:
    enum class FontType : int32_t {
        English = 0,
        Hebrew = 1,
        Russian = 2,
        Japanese = 3,
        Chinese_Simplified = 4,
        Chinese_Traditional = 5,
        Thai = 6,
    };

    // The font for one font type.
    struct LocalizationFont {
        FontType key = FontType::English;
        Engine::FontPtr defaultFont;
        Engine::FontStyle defaultFontStyle = Engine::FontStyle::Normal;
    };

    static Engine::Ref<LocalizationManager> instance;

    // Takes the settings' font list (shared, not copied) when the fonts record is set.
    void InitSettings(const GameLocalizationSettings& settings);

    const std::shared_ptr<std::vector<LocalizationFont>>& localizationFonts() const { return _localizationFonts; }

    void Awake() override;

private:
    std::shared_ptr<std::vector<LocalizationFont>> _localizationFonts =
        std::make_shared<std::vector<LocalizationFont>>();
};

}  // namespace TuvoCore
