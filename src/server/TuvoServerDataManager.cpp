/*
 * Loads the packaged portfolio and then has its shared images brought into the texture cache, a
 * few at a time. `Start` runs one sequence that parses the document and walks its image list, and
 * each image gets a coroutine of its own. Those coroutines report back through two callbacks that
 * update the running count, the failure count and the map of stored records. The sequence polls
 * the running count to decide when it may go on. A separate routine can replace the held document
 * with the server's.
 */
#include "server/TuvoServerDataManager.h"

#include <utility>
#include <vector>

#include "core/GameSession.h"
#include "core/ParentsSettings.h"
#include "core/PersistentService.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "server/ContentServer.h"
#include "server/FileManager.h"
#include "server/PortfolioFiles.h"
#include "server/TextureDownloads.h"

namespace TuvoCore {

using Engine::Log;
using nlohmann::ordered_json;

Engine::Ref<TuvoServerDataManager>& TuvoServerDataManager::instance() {
    return GameSession::Get<Engine::Ref<TuvoServerDataManager>>();
}

void TuvoServerDataManager::Awake() { PersistentService::Claim(instance(), this); }

void TuvoServerDataManager::Start() {
    // If `Awake` left another component as the instance, this one does no work and reports itself
    // as not starting, so nobody waits for it.
    starting_ = instance().get() == this;
    if (!starting_) return;
    StartCoroutine(StartSequence());
}

Engine::Routine TuvoServerDataManager::StartSequence() {
    // When the packaged document is missing or does not parse, the member stays empty: later
    // lookups log an error and give null, and no image is fetched.
    Engine::TextAssetPtr packaged = Engine::Resources::LoadText(PortfolioFiles::kDefaultPortfolio);
    if (!packaged) {
        Log::Error(
            std::string("Server data: the packaged portfolio ") + PortfolioFiles::kDefaultPortfolio + " is missing",
            this);
    } else {
        Engine::JsonResult parsed = ContentServer::ParseDocument(packaged->text(), ContentServer::BaseUrl());
        if (parsed.ok)
            tuvoPortfolioJson = std::move(parsed.value);
        else
            Log::Error("Server data: the packaged portfolio is unusable: " + parsed.error, this);
    }
    // Its images are the maker's other games' art: none is fetched while they are switched off.
    if (ParentsSettings::ShowOtherGames()) {
        Engine::Routine prefetch = DownloadGeneralImages();
        co_await std::move(prefetch);
    }
    // Downloads started last may still be running here; `RunningDownloads` tells when they have
    // ended.
    starting_ = false;
}

// The pointer leads into the held document, so it must not be kept across a wait in which that
// document may be replaced. A member of the wrong type gives null without a log line.
const ordered_json* TuvoServerDataManager::Member(const char* key) const {
    if (!tuvoPortfolioJson) {
        Log::Error(std::string("Server data: no portfolio to read \"") + key + "\" from", this);
        return nullptr;
    }
    auto it = tuvoPortfolioJson->find(key);
    if (it == tuvoPortfolioJson->end()) {
        Log::Error(std::string("Server data: the portfolio has no \"") + key + "\"", this);
        return nullptr;
    }
    return it->is_object() ? &*it : nullptr;
}

const ordered_json* TuvoServerDataManager::GetCommon() const { return Member("common"); }

const ordered_json* TuvoServerDataManager::GetSettings() const { return Member("settings"); }

namespace {
// Null goes in and comes out, so lookups can be nested and one check at the end covers a gap at
// any level.
const ordered_json* ObjectMember(const ordered_json* object, const char* key) {
    if (!object) return nullptr;
    auto it = object->find(key);
    return it != object->end() && it->is_object() ? &*it : nullptr;
}
}  // namespace

Engine::Routine TuvoServerDataManager::DownloadGeneralImages() {
    const ordered_json* general = ObjectMember(ObjectMember(GetCommon(), "images"), "general");
    if (!general) {
        Log::Error("Server data: the portfolio has no \"common\" / \"images\" / \"general\" object of images", this);
        co_return;
    }
    runningDownloads_ = 0;
    // A copy: the held document may be replaced while this sequence waits.
    std::vector<std::pair<std::string, ServerImage>> images;
    for (const auto& [name, value] : general->items()) images.emplace_back(name, ServerImage::FromJson(value));
    for (auto& [name, record] : images) {
        StartImage(name, std::move(record));
        if (runningDownloads_ >= kParallelDownloadAmount)
            co_await Engine::WaitUntil([this] { return runningDownloads_ <= kParallelDownloadAmount; });
        // Starts at most one image per frame, even when every picture is already cached and ends
        // quickly.
        co_await Engine::NextFrame{};
    }
}

// A refused image counts as a failure but never as running, since neither callback will come for
// it.
void TuvoServerDataManager::StartImage(const std::string& name, ServerImage record) {
    std::string reason;
    if (!FileManager::IsValidCacheName(name))
        reason = "the name is not a plain file name";
    else
        ContentServer::IsAllowedImageUrl(record.url, &reason);
    // `reason` carries the verdict of both tests: any text in it refuses the image.
    if (!reason.empty()) {
        Log::Error("Server data: refused image \"" + name + "\" at \"" + record.url + "\": " + reason, this);
        ++downloadFailCount;
        return;
    }
    // Raised before the coroutine starts, because a picture already in the cache may be reported
    // without any download to wait for.
    ++runningDownloads_;
    // Copied out first: the record moves into the callback below, while the address is still
    // needed for the download.
    const std::string url = record.url;
    auto stored = [this, record = std::move(record)](const std::string& cacheName) {
        // `emplace` keeps the first record under a name. The count still drops for a duplicate, or
        // the sequence could wait on it forever.
        if (!cachedServerImages.emplace(cacheName, record).second)
            Log::Error("Server data: an image named " + cacheName + " has already been added", this);
        --runningDownloads_;
    };
    // A download that runs to its end calls just one of the two callbacks, so the count falls once
    // per image.
    auto failed = [this] {
        ++downloadFailCount;
        --runningDownloads_;
    };
    StartCoroutine(TextureDownloads::DownloadOrLoadTexture(name, url, std::move(stored), std::move(failed)));
}

// A failed fetch or an unusable answer leaves the held document as it was. No images are fetched
// from the new one here.
Engine::Routine TuvoServerDataManager::DownloadTuvoPortfolioPlist() {
    Engine::WebResult response;
    Engine::Routine fetch = ContentServer::FetchDocument(ContentServer::PortfolioUrl(), &response);
    co_await std::move(fetch);
    if (!response.ok) {
        Log::Info(response.error, this);
        co_return;
    }
    Engine::JsonResult parsed = ContentServer::ParseDocument(response.Text(), ContentServer::BaseUrl());
    if (!parsed.ok) {
        Log::Error("Server data: the fetched portfolio is unusable: " + parsed.error, this);
        co_return;
    }
    // Pointers obtained earlier from `GetCommon` or `GetSettings` do not survive this assignment.
    tuvoPortfolioJson = std::move(parsed.value);
}

}  // namespace TuvoCore
