#include "engine/render/LineBreaker.h"

#include <unicode/brkiter.h>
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
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    if (units.length() + 1 != static_cast<int32_t>(charAt.size())) return breaks;
    iterator->setText(units);
    for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next()) {
        const size_t index = charAt[static_cast<size_t>(at)];
        if (index > 0 && index < text.size()) breaks[index] = true;
    }
    // The iterator keeps no pointer into a text that is about to go.
    iterator->setText(icu::UnicodeString());
    return breaks;
}

}  // namespace Engine
