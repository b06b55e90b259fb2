#pragma once
#include "windows/TextWindow.h"

namespace TuvoCore {

// The terms of use, in the current language (the packaged text when no table carries it).
class TermsOfUse : public TextWindow {
public:
    static constexpr const char* TEXT_PATH = "TuvoCore/Text/tou";
    static constexpr const char* DOCUMENT_KEY = "terms_document";

    void Start() override;
};

}  // namespace TuvoCore
