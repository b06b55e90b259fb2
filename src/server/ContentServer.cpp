/*
 * Finds the content root, reads its JSON documents and decides which addresses may be used.
 * BaseUrl() picks the settings' address or the packaged folder, PortfolioUrl() builds on it, and
 * ParseDocument() puts a base in place of the token before parsing. The address checks share small
 * parsers that look at one part each and pass a reason back through Fail(). No state is kept
 * between calls, so the base is worked out anew each time it is asked for.
 */
#include "server/ContentServer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/SettingsManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Url.h"
#include "server/PortfolioFiles.h"

namespace TuvoCore {

namespace {
// Only `text` is lowered, so `prefix` must already be in lower case or it can't match.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Returns false so that a check can set its reason and leave in one statement; a null `reason` is
// allowed.
bool Fail(std::string* reason, const char* text) {
    if (reason) *reason = text;
    return false;
}

// What every address must be: present, of a bounded length, without spaces or control bytes.
bool IsPlainAddress(const std::string& url, std::string* reason) {
    if (url.empty()) return Fail(reason, "empty address");
    if (url.size() > 2048) return Fail(reason, "address longer than 2048 characters");
    const bool spaceOrControl = std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
    // The right side runs only when a bad byte was found, and Fail() then supplies both the reason
    // and the false.
    return !spaceOrControl || Fail(reason, "address with spaces or control characters");
}

bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-') return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; });
}

// Checks the brackets and the alphabet, not the grammar of the address. Four characters is the
// shortest form let through, as in "[::]".
bool IsBracketedIpv6(std::string_view host) {
    if (host.size() < 4 || host.front() != '[' || host.back() != ']') return false;
    return std::all_of(host.begin() + 1, host.end() - 1,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; });
}

bool IsPort(std::string_view port) {
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return false;
    // The digits and the length are checked above, so stoi gets at most 99999 and cannot throw or
    // overflow; the range test then turns away 0 and 65536 upwards.
    const int value = std::stoi(std::string(port));
    return value >= 1 && value <= 65535;
}

// "host", "host:port", "[v6]" or "[v6]:port".
bool IsAuthority(std::string_view authority) {
    const size_t close = authority.rfind(']');
    const size_t colon = authority.rfind(':');
    // A colon inside the brackets belongs to the address. In "[::1]" the last colon is at 2,
    // before the bracket at 4, so there is no port; in "[::1]:8080" it is at 5, so the port is
    // "8080".
    const bool hasPort = colon != std::string_view::npos && (close == std::string_view::npos || colon > close);
    const std::string_view host = hasPort ? authority.substr(0, colon) : authority;
    if (hasPort && !IsPort(authority.substr(colon + 1))) return false;
    return IsBracketedIpv6(host) || IsHostName(host);
}
}  // namespace

std::string ContentServer::EmbeddedFolderUrl() {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::absolute(Engine::Resources::Root(), ec);
    // Installed under "My Games #1" the raw path would not be an address at all.
    return Engine::Url::FromFilePath((root.lexically_normal() / PortfolioFiles::kContentServerFolder).string());
}

std::string ContentServer::BaseUrl() {
    const SettingsManager* holder = SettingsManager::instance().get();
    // Before the settings exist the packaged folder is used, so this can be called at any time
    // during startup.
    std::string url = holder && holder->settings ? holder->MainSettings().contentServerUrl : std::string();
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url.empty() ? EmbeddedFolderUrl() : url;
}

std::string ContentServer::PortfolioUrl() { return BaseUrl() + "/" + PortfolioFiles::kPortfolioFileName; }

// The search resumes after each token in the source text, not in the output, so a base that itself
// contained the token would not be expanded again.
std::string ContentServer::WithBase(std::string_view text, const std::string& baseUrl) {
    const std::string_view token = kBaseToken;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    for (size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, from)) {
        out.append(text.substr(from, at - from)).append(baseUrl);
        from = at + token.size();
    }
    out.append(text.substr(from));
    return out;
}

Engine::JsonResult ContentServer::ParseDocument(std::string_view text, const std::string& baseUrl,
                                                const std::atomic<bool>* stop) {
    // The limit applies to the text as received, before the base is substituted, so a long base
    // does not make a document too large.
    if (text.size() > kMaxDocumentBytes) {
        Engine::JsonResult refused;
        refused.error = "the document has " + std::to_string(text.size()) + " bytes, more than " +
                        std::to_string(kMaxDocumentBytes);
        return refused;
    }
    Engine::JsonResult parsed = Engine::Json::Parse(WithBase(text, baseUrl), kMaxDocumentDepth, stop);
    // Valid JSON such as "[]" parses but is turned into a failure here, and its value is cleared
    // so that no caller works on an array or a number.
    if (parsed.ok && !parsed.value.is_object()) {
        parsed.ok = false;
        parsed.error = std::string("the document is a JSON ") + parsed.value.type_name() + ", not an object";
        parsed.value = nullptr;
    }
    return parsed;
}

bool ContentServer::IsInsideFileFolder(const std::string& url, const std::string& folderUrl) {
    // The slash added to the folder keeps out siblings that share its beginning: with a folder
    // ending in "/ContentServer", an address under "/ContentServerOld" does not match. A folder
    // that is not a file address contains nothing.
    if (!StartsWithNoCase(folderUrl, "file://") || url.rfind(folderUrl + "/", 0) != 0) return false;
    const std::string rest = url.substr(folderUrl.size() + 1);
    // Escapes and dot segments could lead out of the folder; our own documents need neither.
    if (rest.empty() || rest.find("..") != std::string::npos) return false;
    return std::all_of(rest.begin(), rest.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '.';
    });
}

bool ContentServer::IsAllowedImageUrl(const std::string& url, std::string* reason) {
    if (!IsPlainAddress(url, reason)) return false;
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) return true;
    if (!StartsWithNoCase(url, "file://")) return Fail(reason, "only http, https and the content folder are allowed");
    // The settings may name a file folder of their own, so both roots are tried; with an http base
    // the second test fails on its scheme.
    if (IsInsideFileFolder(url, EmbeddedFolderUrl()) || IsInsideFileFolder(url, BaseUrl())) return true;
    return Fail(reason, "a file address outside the content folder");
}

// Stricter than the image check, because other addresses are built by appending to this one: it
// looks into the authority and refuses a query or fragment, after which an appended file name
// would not be part of the path.
bool ContentServer::IsAllowedServerUrl(const std::string& url, std::string* reason) {
    if (!IsPlainAddress(url, reason)) return false;
    size_t authorityStart = 0;
    if (StartsWithNoCase(url, "http://"))
        authorityStart = 7;
    else if (StartsWithNoCase(url, "https://"))
        authorityStart = 8;
    else
        return Fail(reason, "only http and https addresses are allowed");
    const size_t authorityEnd = std::min(url.find_first_of("/?#", authorityStart), url.size());
    const std::string_view authority = std::string_view(url).substr(authorityStart, authorityEnd - authorityStart);
    if (authority.find('@') != std::string_view::npos) return Fail(reason, "an address with a user or password");
    if (!IsAuthority(authority)) return Fail(reason, "no valid host (and port) after the scheme");
    if (url.find_first_of("?#", authorityEnd) != std::string::npos)
        return Fail(reason, "an address with a query or fragment");
    return true;
}

std::string ContentServer::ServerUrlFromEnvironment() {
    const char* value = std::getenv("TUVO_CONTENT_URL");
    if (!value || !*value) return {};
    std::string reason;
    if (!IsAllowedServerUrl(value, &reason)) {
        Engine::Log::Warning("TUVO_CONTENT_URL is not used (" + reason + "); the packaged catalogue is shown");
        return {};
    }
    Engine::Log::Info(std::string("The maker's games are fetched from TUVO_CONTENT_URL: ") + value);
    return value;
}

// `url` is taken by value because the coroutine outlives the call that made it; a reference could
// dangle after the first suspension.
Engine::Routine ContentServer::FetchDocument(std::string url, Engine::WebResult* out) {
    struct Pending {
        bool done = false;
        Engine::WebResult result;
    };
    // The destructor runs when the coroutine frame goes, so the request is cancelled even if the
    // routine is destroyed while it waits.
    struct Release {
        Engine::WebRequestId id = 0;
        ~Release() {
            if (id) Engine::WebRequests::Cancel(id);
        }
    };
    // The callback holds its own share of Pending, so an answer that comes after the routine is
    // gone still writes to live memory.
    auto pending = std::make_shared<Pending>();
    Release release;
    release.id = Engine::WebRequests::GetText(url, [pending](const Engine::WebResult& result) {
        pending->result = result;
        pending->done = true;
    });
    // The raw pointer stays valid during the wait, since `pending` lives in the same coroutine
    // frame.
    Pending* waiting = pending.get();
    co_await Engine::WaitUntil([waiting] { return waiting->done; });
    *out = std::move(pending->result);
}

}  // namespace TuvoCore
