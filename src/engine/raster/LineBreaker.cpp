#include "engine/raster/LineBreaker.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/base/Log.h"

namespace Engine {
namespace {

// Made once: building the iterator loads its rules and dictionaries.
icu::BreakIterator* Iterator() {
    static std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            Log::Error(std::string("The line breaker could not start: ") + u_errorName(status));
            made.reset();
        }
        return made;
    }();
    return iterator.get();
}

// Thai's repetition mark, written against the word it repeats ("อื่นๆ"). ICU's dictionary misses
// the word before it when the mark follows without a space ("เกมอื่นๆ" breaks as "เก|มอื่นๆ");
// seen as the space Thai spelling puts before it, the mark ends the dictionary's run.
constexpr UChar kMaiYamok = 0x0E46;

// Units a number may carry after a space; a line never starts with one of them after its number.
constexpr std::u32string_view kUnits[] = {U"B",  U"KB", U"MB", U"GB", U"TB", U"kB", U"ms", U"s",  U"min", U"h",  U"px",
                                          U"mm", U"cm", U"m",  U"km", U"g",  U"kg", U"Б",  U"КБ", U"МБ",  U"ГБ", U"%"};

bool UnitAt(std::u32string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && (u_isalpha(static_cast<UChar32>(text[end])) || text[end] == U'%')) ++end;
    const std::u32string_view word = text.substr(at, end - at);
    for (std::u32string_view unit : kUnits)
        if (word == unit) return true;
    return false;
}

// A number and its unit ("0 B", "12.5 KB") stay on one line.
void KeepNumbersWithTheirUnits(std::u32string_view text, std::vector<bool>& breaks) {
    for (size_t i = 1; i < text.size(); ++i) {
        if (!breaks[i]) continue;
        size_t before = i;
        while (before > 0 && text[before - 1] == U' ') --before;
        if (before < i && before > 0 && u_isdigit(static_cast<UChar32>(text[before - 1])) && UnitAt(text, i))
            breaks[i] = false;
    }
}

}  // namespace

std::vector<bool> LineBreaker::BreakOpportunities(std::u32string_view text) {
    std::vector<bool> breaks(text.size(), false);
    if (text.empty()) return breaks;
    icu::BreakIterator* iterator = Iterator();
    if (!iterator) {
        breaks.assign(text.size(), true);
        breaks[0] = false;
        return breaks;
    }
    // ICU counts in UTF-16 units; remember which character each unit belongs to.
    std::vector<size_t> charAt;
    charAt.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        charAt.push_back(i);
        if (text[i] > 0xFFFF && text[i] <= 0x10FFFF) charAt.push_back(i);  // a surrogate pair
    }
    charAt.push_back(text.size());
    icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    if (units.length() + 1 != static_cast<int32_t>(charAt.size())) return breaks;
    for (int32_t u = 0; u < units.length(); ++u)
        if (units.charAt(u) == kMaiYamok) units.setCharAt(u, u' ');
    iterator->setText(units);
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        const size_t index = charAt[static_cast<size_t>(at)];
        if (index > 0 && index < text.size()) breaks[index] = true;
    }
    // The iterator keeps no pointer into a text that is about to go.
    iterator->setText(icu::UnicodeString());
    KeepNumbersWithTheirUnits(text, breaks);
    return breaks;
}

}  // namespace Engine
