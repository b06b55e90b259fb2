#pragma once
#include <string>

#include "platform/Ref.h"
#include "platform/Text.h"
#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

// What the privacy-policy and terms-of-use windows share: a packaged plain text shown
// unchanged in `text` at the first frame.
class TextWindow : public InstantCloseWindow {
public:
    Engine::Ref<Engine::Text> text;

protected:
    // A missing document is an error; the text keeps what it was laid out with.
    void ShowDocument(const std::string& resourcePath);
};

}  // namespace TuvoCore
