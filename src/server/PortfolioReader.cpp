/*
 * Turns the games and strips of a parsed portfolio into plain records, checking each member's JSON
 * type on the way. The small helpers look a member up, convert it and, on failure, write a message
 * into the caller's `error` and return a failure value, so a chain of reads joined by || stops at
 * its first bad member. ReadKey decides whether a game is offered, and Validate calls ReadGame
 * just for those that are. After a false return the output may be partly filled and must not be
 * used.
 */
#include "server/PortfolioReader.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Utf8.h"
#include "engine/data/Json.h"

namespace TuvoCore {

namespace {
using Json = PortfolioReader::Json;

// The result is false in every case, so a reader can set its message and give up in one return
// statement. A failed read of "title" leaves: "title" is missing or not a scalar. Just the
// member's own name is given, so "icon" is reported without its parent "imageUrls".
bool Missing(std::string& error, const std::string& member, const char* wanted) {
    error = "\"" + member + "\" is missing or not " + wanted;
    return false;
}

const Json* Find(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// On failure `out` keeps its earlier value. The default npos sets no character limit, but the byte
// limit still applies to every text.
bool ReadText(const Json& object, const char* key, std::string& out, std::string& error,
              size_t maxCharacters = std::string::npos) {
    const Json* value = Find(object, key);
    auto text = value ? PortfolioReader::Text(*value) : std::nullopt;
    if (!text) return Missing(error, key, "a scalar");
    out = Engine::Utf8::Truncate(*text, maxCharacters, PortfolioReader::kMaxTextBytes);
    return true;
}

const Json* ReadObject(const Json& object, const char* key, std::string& error) {
    const Json* value = Find(object, key);
    // The comma operator runs Missing for its message and then yields nullptr, as this function
    // returns a pointer and not a bool.
    if (!value || !value->is_object()) return Missing(error, key, "an object"), nullptr;
    return value;
}

// Accepts a JSON integer or a string of digits, so 7 and "7" give the same order. A float such as
// 7.0 is neither and is refused.
bool ReadOrder(const Json& strip, int& out, std::string& error) {
    const Json* value = Find(strip, "order");
    if (value && value->is_number_integer()) {
        const auto number = value->get<int64_t>();
        // The range is tested on the 64-bit value before the cast, so 3000000000 is refused and
        // not wrapped into a negative order.
        if (number < INT32_MIN || number > INT32_MAX) return Missing(error, "order", "a 32-bit integer");
        out = static_cast<int>(number);
        return true;
    }
    if (!value || !value->is_string()) return Missing(error, "order", "an integer");
    const std::string& text = value->get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, out);
    // from_chars skips no spaces, takes no plus sign and stops at the first character it cannot
    // use. For "12x" it stores 12 and stops at x, so the comparison with `end` is what refuses the
    // text.
    if (text.empty() || ec != std::errc() || at != end) return Missing(error, "order", "an integer");
    return true;
}
}  // namespace

std::optional<std::string> PortfolioReader::Text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Booleans and floats pass this test too and come out as their JSON text, for example true as
    // "true".
    if (value.is_structured() || value.is_null() || value.is_discarded()) return std::nullopt;
    return Engine::Json::Dump(value);
}

bool PortfolioReader::ReadKey(const Json& game, const std::string& platformTag, std::string& gameId, bool& offered,
                              std::string& error) {
    if (!game.is_object()) return error = "a game is not an object", false;
    if (!ReadText(game, "gameID", gameId, error)) return false;
    const Json* platforms = Find(game, "platforms");
    if (!platforms || !platforms->is_array()) return Missing(error, "platforms", "an array");
    offered = false;
    // The loop goes on after a match, so a non-string entry anywhere in the array fails the game,
    // even behind the wanted platform.
    for (const Json& platform : *platforms) {
        if (!platform.is_string()) return Missing(error, "platforms", "an array of strings");
        offered = offered || (!platformTag.empty() && platform.get_ref<const std::string&>() == platformTag);
    }
    return true;
}

bool PortfolioReader::ReadGame(const Json& game, Game& out, std::string& error) {
    GameParams& p = out.params;
    std::string ribbon;
    if (!ReadText(game, "gameID", p.gameID, error) || !ReadText(game, "ribbon", ribbon, error) ||
        !ReadText(game, "title", p.gameTitle, error, kMaxTitleCharacters))
        return false;
    const Json* android = ReadObject(game, "Android", error);
    if (!android || !ReadText(*android, "bundleIdentifier", p.androidStoreId, error)) return false;
    if (!ReadText(game, "appStoreID", p.iosStoreId, error) || !ReadText(game, "urlScheme", p.urlScheme, error))
        return false;
    const Json* images = ReadObject(game, "imageUrls", error);
    if (!images || !ReadText(*images, "icon", out.iconUrl, error) ||
        !ReadText(*images, "wideBanner", out.bannerUrl, error))
        return false;
    // Reached when every member has been read, so the ribbon text is parsed for complete games
    // only.
    p.ribbonTitle = GameParams::ParseRibbon(ribbon);
    return true;
}

bool PortfolioReader::ReadStrip(const Json& strip, Strip& out, std::string& error) {
    if (!strip.is_object()) return error = "a strip is not an object", false;
    if (!ReadText(strip, "type", out.type, error)) return false;
    // Other strip types need nothing but "type"; their first game and order are left as the caller
    // passed them.
    if (out.type != "wideBanner") return true;
    const Json* ids = Find(strip, "gameID");
    if (!ids || !ids->is_array()) return Missing(error, "gameID", "an array");
    // Clears what an earlier read may have left in `out`, so an empty array is reported as no
    // first game.
    out.firstGameId.reset();
    if (ids->empty()) return true;
    out.firstGameId = Text(ids->front());
    if (!out.firstGameId) return Missing(error, "gameID", "an array of scalars");
    return ReadOrder(strip, out.order, error);
}

std::string PortfolioReader::Validate(const Json& document, const std::string& platformTag) {
    const Json* games = document.is_object() ? Find(document, "Games") : nullptr;
    const Json* strips = document.is_object() ? Find(document, "Strips") : nullptr;
    if (!games || !games->is_array()) return "\"Games\" is missing or not an array";
    if (!strips || !strips->is_array()) return "\"Strips\" is missing or not an array";
    std::string error;
    for (size_t i = 0; i < games->size(); ++i) {
        std::string id;
        bool offered = false;
        Game game;
        // A game not offered here needs just its "gameID" and "platforms"; gaps in its other
        // members do not refuse the document. Indexes in messages count from 0, so "game 2" is the
        // third.
        if (!ReadKey((*games)[i], platformTag, id, offered, error) || (offered && !ReadGame((*games)[i], game, error)))
            return "game " + std::to_string(i) + ": " + error;
    }
    for (size_t i = 0; i < strips->size(); ++i) {
        Strip strip;
        if (!ReadStrip((*strips)[i], strip, error)) return "strip " + std::to_string(i) + ": " + error;
    }
    return std::string();
}

}  // namespace TuvoCore
