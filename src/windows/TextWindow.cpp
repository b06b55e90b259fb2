#include "windows/TextWindow.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace TuvoCore {

void TextWindow::ShowDocument(const std::string& resourcePath) {
    Engine::TextAssetPtr document = Engine::Resources::LoadText(resourcePath);
    if (!document) {
        Engine::Log::Error("The text [" + resourcePath + "] was not found!", gameObject());
        return;
    }
    if (text) text->text = document->text();
}

}  // namespace TuvoCore
