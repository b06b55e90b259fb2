#pragma once
#include "windows/TextWindow.h"

namespace TuvoCore {

// The terms of use, from the packaged text.
class TermsOfUse : public TextWindow {
public:
    static constexpr const char* TEXT_PATH = "TuvoCore/Text/tou";

    void Start() override;
};

}  // namespace TuvoCore
