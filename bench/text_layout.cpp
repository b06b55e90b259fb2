// Time to lay out the longest for-parents paragraph ("for_parents_about") as its text box does:
// the right-to-left layout (line making and reordering; Hebrew only, as the box is best-fit)
// and then the text's own wrapping at every best-fit size it tries. Run from the repository's
// root (bench/run does), where the packaged text files are read from.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "core/GameSession.h"
#include "engine/app/EngineContext.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/raster/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/RTLUtils.h"

using namespace Engine;

namespace {

std::string AboutParagraph(const std::string& languageKey) {
    std::ifstream in("assets/text/TuvoCore/Localization/" + languageKey + ".json");
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded()) return {};
    for (const auto& item : doc["items"])
        if (item.value("key", "") == "for_parents_about") return item.value("value", "");
    return {};
}

// The about box of the for-parents window on a portrait phone: 720 wide, 496 high, 44 at most.
Text* AboutBox(const std::string& family, bool rtlLanguage) {
    Log::SetQuiet(true);  // the bare service has no country table and says so
    Screen::SetSize(1080, 1920);
    auto* service = GameObject::Create("LocalizationManager")->AddComponent<TuvoCore::LocalizationManager>();
    service->currentLanguage.isRTL = rtlLanguage;
    auto* object = GameObject::Create("AboutText");
    object->transform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {720, 496});
    auto* text = object->AddComponent<Text>();
    text->font = FontLibrary::Get(family);
    text->fontSize = 44;
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = 44;
    text->resizeTextMinSize = 22;
    text->alignment = TextAnchor::MiddleCenter;
    return text;
}

void LayOut(benchmark::State& state, const std::string& languageKey, const std::string& family, bool rtl) {
    const std::string paragraph = AboutParagraph(languageKey);
    if (paragraph.empty()) {
        state.SkipWithError("run from the repository's root: the text files were not found");
        return;
    }
    EngineContext context(TuvoCore::GameSession::AddTo);
    Text* text = AboutBox(family, rtl);
    TuvoCore::RTLUtils::RTLData data;
    data.forceRTL = rtl;
    for (auto _ : state) {
        text->text = TuvoCore::RTLUtils::GetRTLText(paragraph, &data, text).value_or(paragraph);
        benchmark::DoNotOptimize(text->LaidOutLines());
        text->text.clear();  // the next round lays out afresh
        text->LaidOutLines();
    }
}

void BM_ForParentsAboutThai(benchmark::State& state) { LayOut(state, "localizedText_th", "Noto Sans Thai", false); }
void BM_ForParentsAboutHebrew(benchmark::State& state) { LayOut(state, "localizedText_he", "Noto Sans Hebrew", true); }

}  // namespace

BENCHMARK(BM_ForParentsAboutThai)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForParentsAboutHebrew)->Unit(benchmark::kMicrosecond);
