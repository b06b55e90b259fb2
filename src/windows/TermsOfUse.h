#pragma once
#include "windows/TextWindow.h"

namespace TuvoCore {

// The terms of use, in the current language (the packaged text when no table carries it).
class TermsOfUse : public TextWindow {
public:
    static constexpr const char* kTextPath = "TuvoCore/Text/tou";
    static constexpr const char* kDocumentKey = "terms_document";

    void Start() override;
};

}  // namespace TuvoCore
