#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace TuvoCore {

// Beside a LocalizedText on an object that outlives scene loads (the popup layer's gate):
// whenever the object is shown again after the language changed, the text fetches its key
// anew. Screens need none of this, since a language change builds them again.
class LocalizedTextRefresh : public Engine::Component {
public:
    // Acts only when shown.
    LocalizedTextRefresh() { wantsUpdate = false; }
    void OnEnable() override;

private:
    // The language the text was last fetched in; empty until first shown.
    std::string shownLanguage_;
};

}  // namespace TuvoCore
