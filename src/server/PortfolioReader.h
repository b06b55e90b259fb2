#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "server/GameParams.h"

namespace TuvoCore {

// Reads the games and strips of a portfolio document. Each read reports the first member that
// is missing or of the wrong JSON type; Validate runs every read the catalogue will make, so a
// document is refused whole before any game of it is used.
class PortfolioReader {
public:
    using Json = nlohmann::ordered_json;

    // Longer texts are cut: a title the banner can show, and room enough for any address or
    // identifier (longer ones are refused where they are used).
    static constexpr size_t kMaxTitleCharacters = 64;
    static constexpr size_t kMaxTextBytes = 4096;

    struct Game {
        GameParams params;
        std::string iconUrl;
        std::string bannerUrl;
    };
    struct Strip {
        std::string type;
        std::optional<std::string> firstGameId;  // none when its "gameID" array is empty
        int order = 0;
    };

    // The text of a scalar: a string's characters, an integer's digits; none for objects,
    // arrays and null.
    static std::optional<std::string> Text(const Json& value);

    // The members read for every game: "gameID", and whether "platforms" lists `platformTag`.
    static bool ReadKey(const Json& game, const std::string& platformTag, std::string& gameId, bool& offered,
                        std::string& error);
    // The members read for a game offered in this store build.
    static bool ReadGame(const Json& game, Game& out, std::string& error);
    // "order" is read only for a "wideBanner" strip with a first game.
    static bool ReadStrip(const Json& strip, Strip& out, std::string& error);

    // Empty when the document holds "Games" and "Strips" arrays that read without an error;
    // `platformTag` empty means no store build is known, so no game counts as offered.
    static std::string Validate(const Json& document, const std::string& platformTag);
};

}  // namespace TuvoCore
