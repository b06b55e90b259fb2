/*
 * Checks that a hidden label fetches its key anew when it is shown after a language change. Each
 * case shows a label, overwrites its text from code, hides it, perhaps switches the language and
 * shows it again. The fixture supplies the manager with Hebrew loaded, and labels with or without
 * LocalizedTextRefresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationTestWorld.h"
#include "localization/LocalizedText.h"
#include "localization/LocalizedTextRefresh.h"

using namespace Engine;
using namespace TuvoCore;

namespace {

// Single Hebrew letters as macros, so that the compiler can join them with neighbouring string
// literals.
#define H1 "\u05D0"
#define H2 "\u05D1"

// A label of a persistent layer: made hidden at start-up, shown now and then.
class LocalizedTextRefreshTest : public LocalizationTestWorld {
protected:
    void SetUp() override {
        LocalizationTestWorld::SetUp();
        WriteText("TuvoCore/Localization/localizedText_en", Items({{"hello", "Hello there"}}));
        WriteText("TuvoCore/Localization/localizedText_he", Items({{"hello", H1 H2 " ab"}}));
        SetDeviceLocale("he_IL.UTF-8");
        manager = MakeManager(Table());
        Runtime::Step();  // the service loads the Hebrew texts at its first frame
    }
    // Switching the object off inside the template means the label is already hidden when
    // Instantiate returns. The wide box leaves room for the text on one line.
    GameObject* MakeHiddenLabel(bool withRefresh) {
        Prefab prefab("label", [withRefresh](GameObject* parent) {
            auto* go = GameObject::Create("label", parent);
            go->transform()->sizeDelta = {2000, 100};
            go->AddComponent<Text>();
            go->AddComponent<LocalizedText>()->key = "hello";
            if (withRefresh) go->AddComponent<LocalizedTextRefresh>();
            go->SetActive(false);
            return go;
        });
        return Instantiate(prefab);
    }
    static std::string Shown(GameObject* label) { return label->GetComponent<Text>()->text; }
    // The first language of the country with that title.
    void SwitchTo(const std::string& title) {
        // An unknown title changes nothing. United States selects en_us, which has no file here,
        // so its "Hello there" comes from the default English file.
        for (const auto& [country, languages] : manager->supportedCountries)
            if (country.title == title) manager->SetLanguage(country, languages.supportedLanguages.front());
    }

    LocalizationManager* manager = nullptr;
};

struct RefreshCase {
    const char* name;
    bool withRefresh;
    bool changeLanguage;
    const char* expected;
};

// The pushed text serves as a marker: if it is still there at the end, the key was not fetched
// again.
TEST_F(LocalizedTextRefreshTest, ShownAgainAfterALanguageChangeFetchesTheKeyAnew) {
    const RefreshCase cases[] = {
        {"refreshed after a change", true, true, "Hello there"},
        {"same language: what code pushed stays", true, false, "pushed"},
        {"without the component the text stays", false, true, "pushed"},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the manager in English, so every round starts from Hebrew
        // again.
        SwitchTo("Israel");
        GameObject* label = MakeHiddenLabel(c.withRefresh);
        label->SetActive(true);
        // Stored as H1 H2 " ab" and shown in visual order: the Hebrew letters are reversed and
        // move to the right, while "ab" keeps its order.
        EXPECT_EQ(Shown(label), "ab " H2 H1);
        label->GetComponent<LocalizedText>()->ChangeText("pushed", LocalizationFontType::Hebrew);
        label->SetActive(false);
        if (c.changeLanguage) SwitchTo("United States");
        label->SetActive(true);
        EXPECT_EQ(Shown(label), c.expected);
        Engine::Destroy(label);
    }
}

// The message is expected right after Instantiate, without a frame or a language change.
TEST_F(LocalizedTextRefreshTest, WithoutALocalizedTextLogsAndDoesNothing) {
    Prefab prefab("bare", [](GameObject* parent) {
        auto* go = GameObject::Create("bare", parent);
        go->AddComponent<LocalizedTextRefresh>();
        return go;
    });
    Instantiate(prefab);
    EXPECT_TRUE(Log::Contains("LocalizedTextRefresh: the object has no LocalizedText"));
}

}  // namespace
