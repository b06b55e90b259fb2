#include <gtest/gtest.h>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ScreenLoader.h"
#include "engine/base/Utf8.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "server/DataReport.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"
#include "windows/DataReportWindow.h"
#include "windows/Message.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

// One language of the table: the stored choice that selects it.
struct LanguageCase {
    // Country and number are what gets stored; the key tells whether the boot really picked this
    // language, and it names the test.
    std::string country;
    int systemLanguage;
    std::string key;
    bool rtl;
};

std::vector<LanguageCase> EveryLanguage() {
    std::vector<LanguageCase> cases;
    for (const ArtCatalog::CountryInfo& country : ArtCatalog::kCountries)
        for (int i = 0; i < country.languageCount(); ++i) {
            const ArtCatalog::LanguageInfo& l = country.languages[i];
            if (l.isLocalized) cases.push_back({country.title, l.systemLanguage, l.languageKey, l.isRTL});
        }
    return cases;
}

// Goes by code ranges and not by bidi class: 0590 to 06FF takes in the Hebrew and Arabic blocks,
// FB50 to FEFF the Arabic presentation forms that shaped text can contain.
bool IsStrongRTL(char32_t c) { return (c >= 0x0590 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFF); }
bool IsLetter(char32_t c) { return u_isalpha(static_cast<UChar32>(c)); }

// The letters of the first and the last space-separated word.
std::u32string Letters(std::u32string_view word) {
    // Dropping punctuation and digits lets a word match even if a comma or bracket has moved to
    // its other side.
    std::u32string out;
    for (char32_t c : word)
        if (IsLetter(c)) out += c;
    return out;
}
std::u32string FirstWord(const std::u32string& s) {
    std::u32string w;
    // Pieces without letters are skipped: "1. Play now" gives "Play". At the last piece the loop
    // has to break, because npos + 1 wraps to 0 and would start again from the front.
    for (size_t start = 0; start < s.size(); start = s.find(U' ', start) + 1) {
        w = Letters(s.substr(start, s.find(U' ', start) - start));
        if (!w.empty() || s.find(U' ', start) == std::u32string::npos) break;
    }
    return w;
}
std::u32string LastWord(const std::u32string& s) {
    size_t end = s.size();
    // Walks back from the end over pieces without letters. In "go home !" the piece from 8 is "!",
    // so end becomes 7 and the next piece, from 3, gives "home". A piece starting at 0 is returned
    // even if it is empty.
    for (;;) {
        const size_t space = s.rfind(U' ', end == 0 ? 0 : end - 1);
        const size_t begin = space == std::u32string::npos ? 0 : space + 1;
        std::u32string w = Letters(s.substr(begin, end - begin));
        if (!w.empty() || begin == 0) return w;
        end = space;
    }
}

// Where ICU lets a line start, asked directly (not through the game's breaker), with the Thai
// repetition mark standing apart as Thai spelling writes it ("อื่น ๆ"): written against its word
// ICU's dictionary loses the word before it.
std::set<size_t> IcuLineStarts(std::u32string text) {
    for (char32_t& c : text)
        if (c == U'ๆ') c = U' ';
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    std::vector<size_t> charAt;
    for (size_t i = 0; i < text.size(); ++i) {
        charAt.push_back(i);
        if (text[i] > 0xFFFF) charAt.push_back(i);
    }
    charAt.push_back(text.size());
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    it->setText(units);
    std::set<size_t> starts{0};
    for (int32_t at = it->next(); at != icu::BreakIterator::DONE; at = it->next()) starts.insert(charAt[at]);
    return starts;
}

class LanguageTable : public ::testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override { GameScenario::FreshPrefsInLanguage(GetParam().country.c_str(), GetParam().systemLanguage); }
    void TearDown() override { Engine::AppPaths::SetIdentity("", ""); }

    static TuvoCore::WindowManager* Windows() { return TuvoCore::WindowManager::instance().get(); }

    // Every text shown now, in the loaded scenes and on the popup layer.
    static std::vector<Engine::Text*> ShownTexts() {
        std::vector<Engine::Text*> texts;
        auto collect = [&](Engine::GameObject* root) {
            for (Engine::Text* t : root->GetComponentsInChildren<Engine::Text>())
                if (t->gameObject()->activeInHierarchy() && t->enabled() && !t->text.empty()) texts.push_back(t);
        };
        // With an additive scene open there is more than one scene, so all loaded ones are gone
        // through; the popup layer is added from its manager.
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
            for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) collect(root);
        collect(Windows()->gameObject());
        return texts;
    }

    void CheckShown(const std::string& where) {
        SCOPED_TRACE(where);
        for (Engine::Text* text : ShownTexts()) CheckText(*text);
        // Counted so that the test can tell at its end whether a screen was left out.
        ++checkedScreens;
    }

    void CheckText(Engine::Text& text) {
        const std::string name = text.gameObject()->name;
        SCOPED_TRACE(name + ": " + text.text);
        const std::u32string shown = Engine::Utf8::Decode(text.text);
        const Engine::Font& font = *text.ResolvedFont();
        const int size = text.appliedFontSize();
        // Every character has a glyph in the font used (its fallbacks included).
        for (char32_t c : shown) {
            if (c == U'\n') continue;
            EXPECT_TRUE(font.GlyphAdvance(c, size, text.fontStyle).has_value())
                << "no glyph U+" << std::hex << uint32_t(c);
        }
        // Nothing cut off or sticking out of the box.
        const std::vector<std::string> lines = text.LaidOutLines();
        size_t drawnLetters = 0, letters = 0;
        for (const std::string& line : lines) {
            const std::u32string l = Engine::Utf8::Decode(line);
            for (char32_t c : l) drawnLetters += (c != U' ');
            const Engine::Rect r = text.transform()->rect();
            if (text.horizontalOverflow == Engine::HorizontalWrapMode::Wrap && r.width > 0) {
                EXPECT_LE(font.MeasureAdvance(l, size, text.fontStyle), r.width + 1) << "sticks out: " << line;
            }
        }
        // A size keeps its unit on its line ("0 B" never ends one line with "0").
        for (size_t i = 1; i < lines.size() && !GetParam().rtl; ++i) {
            std::string before = lines[i - 1];
            while (!before.empty() && before.back() == ' ') before.pop_back();
            const bool number = !before.empty() && std::isdigit(static_cast<unsigned char>(before.back()));
            const std::string& next = lines[i];
            const bool unit = next.rfind("B", 0) == 0 || next.rfind("KB", 0) == 0 || next.rfind("MB", 0) == 0;
            EXPECT_FALSE(number && unit) << "a number and its unit on two lines: " << before << " / " << next;
        }
        for (char32_t c : shown) letters += (c != U' ' && c != U'\n');
        if (text.text.find('<') == std::string::npos) {
            EXPECT_EQ(drawnLetters, letters) << "cut off";
        }
        auto* localized = text.GetComponent<TuvoCore::LocalizedText>();
        if (!localized || localized->ignoreRTL) return;
        const std::string logical = SentenceShown(*localized);
        if (logical.empty()) return;
        const std::u32string source = Engine::Utf8::Decode(logical);
        if (GetParam().rtl) {
            CheckRightToLeft(source, lines);
            CheckRightToLeftLineOrder(source, lines);
        } else {
            CheckLineStarts(source, lines);
        }
    }

    // The logical sentence behind a text component: its key's sentence, or what code pushed.
    std::string SentenceShown(const TuvoCore::LocalizedText& localized) const {
        if (!localized.key.empty())
            return TuvoCore::LocalizationManager::instance()->GetLocalizedSentence(localized.key).sentence;
        auto found = pushed.find(localized.text.get());
        return found == pushed.end() ? std::string() : found->second;
    }

    // Anchored right to left whatever the first letter: the first word of the sentence ends the
    // top line on the right, a Hebrew one reversed, a Latin one starting the Latin run there.
    static void CheckRightToLeft(const std::u32string& source, const std::vector<std::string>& lines) {
        bool hasRTL = false;
        for (char32_t c : source) hasRTL |= IsStrongRTL(c);
        // A sentence without a single right-to-left letter, such as a Latin name, shows nothing
        // about the direction.
        if (!hasRTL || lines.empty()) return;
        std::u32string first = FirstWord(source);
        const std::u32string top = Engine::Utf8::Decode(lines.front());
        std::u32string drawn;
        if (!first.empty() && IsStrongRTL(first.front())) {
            // The lines hold letters in the order they are drawn. A word stored as lamed, tsadi,
            // alef, tav comes out as tav, alef, tsadi, lamed and, being first in the sentence,
            // stands last in the top line.
            first.assign(first.rbegin(), first.rend());
            drawn = LastWord(top);
        } else {
            // Walks left from the end of the line to the nearest right-to-left letter. If a
            // sentence starts with "Abc def" and goes on in Hebrew, the top line ends in " Abc
            // def", and the first word of that run is "Abc".
            size_t run = top.size();
            while (run > 0 && !IsStrongRTL(top[run - 1])) --run;
            drawn = FirstWord(top.substr(run));
        }
        // Encoded again so that a failure prints readable words and not code points.
        EXPECT_EQ(Engine::Utf8::Encode(drawn), Engine::Utf8::Encode(first)) << "laid out left to right";
    }

    // Read right to left, line under line from the top, the right-to-left words come in the
    // sentence's order: no paragraph's lines stand bottom to top.
    static void CheckRightToLeftLineOrder(const std::u32string& source, const std::vector<std::string>& lines) {
        std::vector<std::u32string> read;
        for (const std::string& line : lines) {
            std::vector<std::u32string> words = RightToLeftWords(Engine::Utf8::Decode(line));
            for (auto word = words.rbegin(); word != words.rend(); ++word)
                read.emplace_back(word->rbegin(), word->rend());
        }
        const std::vector<std::u32string> written = RightToLeftWords(source);
        ASSERT_EQ(read.size(), written.size()) << "words lost or added";
        for (size_t i = 0; i < read.size(); ++i)
            ASSERT_EQ(Engine::Utf8::Encode(read[i]), Engine::Utf8::Encode(written[i]))
                << "word " << i << " out of order: the lines do not read top to bottom";
    }
    // The right-to-left letters of each word that has some, in the order they stand.
    static std::vector<std::u32string> RightToLeftWords(const std::u32string& text) {
        std::vector<std::u32string> words(1);
        for (char32_t c : text) {
            if (c == U' ' || c == U'\n') {
                if (!words.back().empty()) words.emplace_back();
            } else if (IsStrongRTL(c)) {
                words.back() += c;
            }
        }
        if (words.back().empty()) words.pop_back();
        return words;
    }

    // Left to right the lines are the sentence in order; each starts where ICU allows a break,
    // and never inside a word that ICU's dictionary is known to cut where the text is written
    // the usual way (Thai "เกม" before "อื่นๆ").
    void CheckLineStarts(const std::u32string& source, const std::vector<std::string>& lines) {
        if (lines.size() < 2) return;
        static const std::u32string kWholeWords[] = {U"เกม", U"อื่นๆ"};
        const auto inWholeWord = [&source](size_t at) {
            for (const std::u32string& word : kWholeWords)
                for (size_t p = source.find(word); p != std::u32string::npos; p = source.find(word, p + 1))
                    if (p < at && at < p + word.size()) return true;
            return false;
        };
        const std::set<size_t> starts = IcuLineStarts(source);
        size_t at = 0;
        for (const std::string& line : lines) {
            const std::u32string l = Engine::Utf8::Decode(line);
            while (at < source.size() && (source[at] == U' ' || source[at] == U'\n')) ++at;
            if (source.compare(at, l.size(), l) != 0) return;  // reordered or shortened: not this check
            const bool afterBreak = at > 0 && source[at - 1] == U'\n';
            EXPECT_TRUE(afterBreak || starts.count(at)) << "a line starts inside a word: " << line;
            EXPECT_FALSE(inWholeWord(at)) << "a line starts inside a word: " << line;
            ++multiLine;
            at += l.size();
        }
    }

    void OpenAndCheck(const std::string& window) {
        ASSERT_NE(Windows()->OpenWindow(window), nullptr) << window;
        app.Step(3);
        CheckShown(window);
        // The back key closes the window, and the frames after it let it go away, so its texts are
        // not collected with those of the next one.
        app.Back();
        app.Step(25);
    }

    // Sentences of texts set by code, found by their component. The test fills it before a check
    // and clears it when those texts are done with.
    std::map<const Engine::Text*, std::string> pushed;
    int checkedScreens = 0;
    int multiLine = 0;
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

std::string Sentence(const std::string& key) {
    return TuvoCore::LocalizationManager::instance()->GetLocalizedSentence(key).sentence;
}

TEST_P(LanguageTable, EveryScreenAndPopupReadsWell) {
    // A small phone, so the long paragraphs wrap over many lines.
    ASSERT_TRUE(GameScenario::BootInto(app, "Home", 540, 960));
    ASSERT_EQ(TuvoCore::LocalizationManager::instance()->currentLanguage.languageKey, GetParam().key);
    app.Step(3);
    CheckShown("home");

    Windows()->OpenParentalControlWithAction([] {});
    app.Step(3);
    CheckShown("gate");
    app.Back();
    app.Step(25);

    for (const char* window :
         {"ForParents", "PrivacyPolicy", "TermsOfUse", "SignIn", "RateUs", "MoreGames", "ParentsSettings"})
        OpenAndCheck(window);
    // What this app sends and keeps: a page made by code from the language's sentences.
    auto* report = dynamic_cast<TuvoCore::DataReportWindow*>(Windows()->OpenWindow("DataReport"));
    ASSERT_NE(report, nullptr);
    app.Step(3);
    pushed = {{report->text.get(), TuvoCore::DataReportWindow::Compose(TuvoCore::DataReport::Gather())}};
    CheckShown("data report");
    pushed.clear();
    app.Back();
    app.Step(25);

    // Texts made by code in the current language go the same way.
    auto* message = dynamic_cast<TuvoCore::Message*>(Windows()->OpenWindow("Message"));
    ASSERT_NE(message, nullptr);
    const std::string about = Sentence("for_parents_about");
    message->SetMessage(Sentence("for_parents_title"), about, Sentence("message_got_it"));
    pushed = {{message->title.get(), Sentence("for_parents_title")},
              {message->text.get(), about},
              {message->buttonText.get(), Sentence("message_got_it")}};
    app.Step(3);
    CheckShown("message");
    app.Back();
    app.Step(25);
    Windows()->OpenNotification(Sentence("rate_us_message"));
    pushed = {{Windows()->notification->GetComponentInChildren<Engine::Text>(), Sentence("rate_us_message")}};
    app.Step(3);
    CheckShown("banner");
    pushed.clear();
    app.Back();
    app.Step(40);

    app.Back();  // the exit question at home
    app.Step(5);
    CheckShown("exit dialog");
    app.Back();
    app.Step(5);

    Engine::SceneManager::LoadScene("Languages", Engine::LoadSceneMode::Additive);
    app.Step(3);
    CheckShown("language chooser");
    Engine::SceneManager::LoadScene("CharacterSelect");
    app.Step(3);
    CheckShown("selection");
    Engine::SceneManager::LoadScene("Play");
    app.Step(3);
    CheckShown("play");
    ASSERT_NE(Windows()->OpenWindow("Categories"), nullptr);
    app.Step(3);
    CheckShown("category window");
    EXPECT_EQ(checkedScreens, 17);
    // Languages without spaces wrap their long paragraphs: the line starts were looked at.
    if (GetParam().key == "localizedText_th" || GetParam().key == "localizedText_ja") {
        EXPECT_GT(multiLine, 0);
    }
}

// The test's name is the key without its prefix, so "localizedText_th" runs as "th". gtest wants
// these names to be unique, so two cases must not share a key.
INSTANTIATE_TEST_SUITE_P(Table, LanguageTable, ::testing::ValuesIn(EveryLanguage()),
                         [](const auto& info) { return info.param.key.substr(std::string("localizedText_").size()); });

}  // namespace
