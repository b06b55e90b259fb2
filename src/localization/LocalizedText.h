#pragma once
#include <string>

#include "core/LocalizationFontType.h"
#include "engine/base/Ref.h"
#include "engine/raster/Font.h"
#include "engine/scene/Component.h"
#include "localization/LocalizedSentence.h"
#include "localization/RTLUtils.h"

namespace Engine {
class Text;
}

namespace TuvoCore {

// Makes the text element of its object show a localized sentence: fetched once at creation, in
// the font of the sentence's font type, passed through the right-to-left layout unless told not
// to. A later language change reaches it only when its scene is built again.
class LocalizedText : public Engine::Component {
public:
    bool ignoreRTL = false;
    std::string key;
    RTLUtils::RTLData rtlData;
    // In a right-to-left language the text is anchored right to left whatever its first
    // letter: a Hebrew sentence may well start with a Latin name.
    bool forceRTLInRTLLanguage = false;

    Engine::Ref<Engine::Text> text;
    Engine::FontStyle defaultFontStyle = Engine::FontStyle::Normal;
    // The font type shown now; English stands for the font the element was made with.
    LocalizationFontType fontType = LocalizationFontType::English;

    void ChangeText(const LocalizedSentence& sentence);
    void ChangeText(const std::string& txt, LocalizationFontType requestFontType);
    // Shows a text that code made in the current language (a message, a banner) the way every
    // localized text is shown: the language's font and the right-to-left layout. Uses the
    // element's component, adding one when it has none.
    static void ShowInCurrentLanguage(Engine::Text* element, const std::string& txt);

    void Awake() override;

private:
    bool TakeText();
};

}  // namespace TuvoCore
