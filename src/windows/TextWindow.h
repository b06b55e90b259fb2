#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/ui/Text.h"
#include "windows/InstantCloseWindow.h"

namespace TuvoCore {

// What the privacy-policy and terms-of-use windows share: a document shown in `text` at the
// first frame, in the current language when the text tables carry it under its key (in that
// language's font and reading direction), else the packaged plain text unchanged.
class TextWindow : public InstantCloseWindow {
public:
    Engine::Ref<Engine::Text> text;

protected:
    // A missing document is an error; the text keeps what it was laid out with.
    void ShowDocument(const std::string& resourcePath, const std::string& documentKey);

private:
    bool ShowLocalizedDocument(const std::string& documentKey);
};

}  // namespace TuvoCore
