#pragma once
#include "windows/TextWindow.h"

namespace TuvoCore {

// The privacy policy, from the packaged text.
class PrivacyPolicy : public TextWindow {
public:
    static constexpr const char* TEXT_PATH = "TuvoCore/Text/privacy";

    void Start() override;
};

}  // namespace TuvoCore
