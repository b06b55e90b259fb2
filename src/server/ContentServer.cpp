/*
 * Works out where content lives, turns its documents into JSON and decides which image addresses
 * may be fetched. A document's text passes the size check, then has its base token replaced, then
 * is parsed, so the addresses in the resulting tree are already complete. Web addresses are
 * accepted by scheme, while file addresses must lie under the packaged folder or the configured
 * base. The functions keep no state and read the settings again on each call.
 */
#include "server/ContentServer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

#include "core/SettingsManager.h"
#include "engine/assets/Resources.h"
#include "engine/base/Url.h"
#include "server/PortfolioFiles.h"

namespace TuvoCore {

namespace {
// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool Fail(std::string* reason, const char* text) {
    if (reason) *reason = text;
    return false;
}
}  // namespace

std::string ContentServer::EmbeddedFolderUrl() {
    std::error_code ec;
    std::filesystem::path root = std::filesystem::absolute(Engine::Resources::Root(), ec);
    // Installed under "My Games #1" the raw path would not be an address at all.
    return Engine::Url::FromFilePath((root.lexically_normal() / PortfolioFiles::kContentServerFolder).string());
}

std::string ContentServer::BaseUrl() {
    const SettingsManager* holder = SettingsManager::instance.get();
    // With no settings manager, or before its settings exist, the address is empty and the
    // packaged folder is used.
    std::string url = holder && holder->settings_ ? holder->MainSettings().contentServerUrl : std::string();
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url.empty() ? EmbeddedFolderUrl() : url;
}

std::string ContentServer::PortfolioUrl() { return BaseUrl() + "/" + PortfolioFiles::kPortfolioFileName; }

std::string ContentServer::WithBase(std::string_view text, const std::string& baseUrl) {
    const std::string_view token = BASE_TOKEN;
    std::string out;
    out.reserve(text.size());
    size_t from = 0;
    // The search runs over the source text and resumes after the token, so a base address that
    // contains the token is not expanded again.
    for (size_t at = text.find(token); at != std::string_view::npos; at = text.find(token, from)) {
        out.append(text.substr(from, at - from)).append(baseUrl);
        from = at + token.size();
    }
    out.append(text.substr(from));
    return out;
}

Engine::JsonResult ContentServer::ParseDocument(std::string_view text, const std::string& baseUrl,
                                                const std::atomic<bool>* stop) {
    if (text.size() > kMaxDocumentBytes) {
        Engine::JsonResult refused;
        refused.error = "the document has " + std::to_string(text.size()) + " bytes, more than " +
                        std::to_string(kMaxDocumentBytes);
        return refused;
    }
    Engine::JsonResult parsed = Engine::Json::Parse(WithBase(text, baseUrl), kMaxDocumentDepth, stop);
    // Valid JSON such as an array or a number becomes a failure here, so a caller that sees ok can
    // look up members by key.
    if (parsed.ok && !parsed.value.is_object()) {
        parsed.ok = false;
        parsed.error = std::string("the document is a JSON ") + parsed.value.type_name() + ", not an object";
        parsed.value = nullptr;
    }
    return parsed;
}

bool ContentServer::IsInsideFileFolder(const std::string& url, const std::string& folderUrl) {
    if (!StartsWithNoCase(folderUrl, "file://") || url.rfind(folderUrl + "/", 0) != 0) return false;
    const std::string rest = url.substr(folderUrl.size() + 1);
    // Escapes and dot segments could lead out of the folder; our own documents need neither.
    if (rest.empty() || rest.find("..") != std::string::npos) return false;
    return std::all_of(rest.begin(), rest.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == '.';
    });
}

bool ContentServer::IsAllowedImageUrl(const std::string& url, std::string* reason) {
    if (url.empty()) return Fail(reason, "empty address");
    if (url.size() > 2048) return Fail(reason, "address longer than 2048 characters");
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would count
    // as control characters.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
        return Fail(reason, "address with spaces or control characters");
    if (StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://")) return true;
    if (!StartsWithNoCase(url, "file://")) return Fail(reason, "only http, https and the content folder are allowed");
    if (IsInsideFileFolder(url, EmbeddedFolderUrl()) || IsInsideFileFolder(url, BaseUrl())) return true;
    return Fail(reason, "a file address outside the content folder");
}

Engine::Routine ContentServer::FetchDocument(std::string url, Engine::WebResult* out) {
    struct Pending {
        bool done = false;
        Engine::WebResult result;
    };
    // Lives in the coroutine frame, so a routine destroyed while it waits cancels its request. It
    // also runs at a normal end.
    struct Release {
        Engine::WebRequestId id = 0;
        ~Release() {
            if (id) Engine::WebRequests::Cancel(id);
        }
    };
    // Shared with the callback, so an answer that comes after the frame is gone still has
    // somewhere to be written.
    auto pending = std::make_shared<Pending>();
    Release release;
    release.id = Engine::WebRequests::GetText(url, [pending](const Engine::WebResult& result) {
        pending->result = result;
        pending->done = true;
    });
    Pending* waiting = pending.get();
    co_await Engine::WaitUntil([waiting] { return waiting->done; });
    *out = std::move(pending->result);
}

}  // namespace TuvoCore
