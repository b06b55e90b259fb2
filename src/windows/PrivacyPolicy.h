#pragma once
#include "windows/TextWindow.h"

namespace TuvoCore {

// The privacy policy, in the current language (the packaged text when no table carries it).
class PrivacyPolicy : public TextWindow {
public:
    static constexpr const char* kTextPath = "TuvoCore/Text/privacy";
    static constexpr const char* kDocumentKey = "privacy_document";

    void Start() override;
};

}  // namespace TuvoCore
