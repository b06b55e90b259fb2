#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/Json.h"
#include "engine/net/WebRequests.h"
#include "engine/scene/Routine.h"
#include "server/PortfolioFiles.h"

namespace TuvoCore {

// Where the content server is and how its documents are taken in. Its documents are untrusted:
// they are size- and depth-limited, and the images they name may only be fetched over http(s)
// or from inside a content folder given by the game itself.
class ContentServer {
public:
    static constexpr size_t kMaxDocumentBytes = size_t(1) << 20;
    // A portfolio nests five levels; anything far deeper is hostile.
    static constexpr int kMaxDocumentDepth = 16;
    static constexpr const char* kBaseToken = PortfolioFiles::kBaseToken;

    // file://<asset root>/ContentServer, the content folder packaged with the game.
    static std::string EmbeddedFolderUrl();
    // The settings' content server address without a trailing slash, else the packaged folder.
    static std::string BaseUrl();
    static std::string PortfolioUrl();

    // Image addresses in documents start with BASE_TOKEN, so one document serves from any root.
    static std::string WithBase(std::string_view text, const std::string& baseUrl);
    // Size limit, base substitution, depth-limited parse; a document that is not an object fails.
    // `stop`, when given, ends the parse early (a worker asked to quit).
    static Engine::JsonResult ParseDocument(std::string_view text, const std::string& baseUrl,
                                            const std::atomic<bool>* stop = nullptr);
    static bool IsAllowedImageUrl(const std::string& url, std::string* reason = nullptr);
    // An address the catalogue may be fetched from instead of the packaged folder: http or
    // https, a host (name, IPv4 or [IPv6]) with an optional port, no user or password, a path
    // of printable characters and no query or fragment (the document's name is appended).
    static bool IsAllowedServerUrl(const std::string& url, std::string* reason = nullptr);
    // The environment's TUVO_CONTENT_URL when it is an allowed server address, else empty (with
    // a warning that says why, never the address itself: it could carry a password).
    static std::string ServerUrlFromEnvironment();
    // GETs `url` into `out` and ends when the answer is there; the request is released however
    // the routine ends. `out` must outlive the routine (the caller awaits it).
    static Engine::Routine FetchDocument(std::string url, Engine::WebResult* out);

private:
    static bool IsInsideFileFolder(const std::string& url, const std::string& folderUrl);
};

}  // namespace TuvoCore
