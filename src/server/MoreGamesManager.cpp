#include "server/MoreGamesManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "core/GameSession.h"
#include "core/ParentsSettings.h"
#include "core/PersistentService.h"
#include "core/PlatformFacts.h"
#include "core/SettingsManager.h"
#include "core/TextHash.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/os/AndroidBridge.h"
#include "server/ContentServer.h"
#include "server/FileManager.h"
#include "server/PortfolioFiles.h"
#include "server/PortfolioReader.h"
#include "server/StoreIdentifiers.h"
#include "server/TextureDownloads.h"

namespace TuvoCore {

using Engine::Log;
using nlohmann::ordered_json;

Engine::Ref<MoreGamesManager>& MoreGamesManager::instance() {
    return GameSession::Get<Engine::Ref<MoreGamesManager>>();
}

namespace {
const GameSettings* Settings() {
    const SettingsManager* holder = SettingsManager::instance().get();
    return holder && holder->settings ? &holder->MainSettings() : nullptr;
}

// What a worker hands back; read by the main thread only once the worker says it is done.
struct ParseJob {
    std::string text;
    std::string baseUrl;
    std::string platformTag;
    MoreGamesManager::Document document;
};

// Runs on the worker and touches only the job. On a stop, a parse error or a failed validation the
// document stays null, and that null is how the waiting routine learns of the failure.
void ParseOffTheMainThread(ParseJob& job, const Engine::WorkerThread::StopFlag& stop) {
    Engine::JsonResult parsed = ContentServer::ParseDocument(job.text, job.baseUrl, &stop);
    if (stop.load()) return;  // quitting: nobody waits for the answer
    if (!parsed.ok) {
        Log::Error("More games: the portfolio is unusable: " + parsed.error);
        return;
    }
    const std::string problem = PortfolioReader::Validate(parsed.value, job.platformTag);
    if (!problem.empty()) {
        Log::Error("More games: the portfolio is unusable: " + problem);
        return;
    }
    job.document = std::make_shared<const ordered_json>(std::move(parsed.value));
}

// Marks a build or a fetch as running for as long as the routine's frame lives: a routine that
// is stopped, ends with its object or throws leaves the catalogue free for the next one.
class DownloadMark {
public:
    explicit DownloadMark(MoreGamesManager* owner) : owner_(owner) { owner->downloadInProgress = true; }
    ~DownloadMark() {
        if (MoreGamesManager* owner = owner_.get()) owner->downloadInProgress = false;
    }
    // A copy's destructor would clear the flag while the first mark's routine was still running.
    DownloadMark(const DownloadMark&) = delete;
    DownloadMark& operator=(const DownloadMark&) = delete;

private:
    Engine::Ref<MoreGamesManager> owner_;
};
}  // namespace

void MoreGamesManager::Awake() {
    if (!PersistentService::Claim(instance(), this)) return;
    showOtherGamesToken_ =
        ParentsSettings::showOtherGamesChanged().Add([this](bool show) { OtherGamesSwitched(show); });
}

void MoreGamesManager::OnDestroy() {
    if (showOtherGamesToken_ != 0) ParentsSettings::showOtherGamesChanged().Remove(showOtherGamesToken_);
    showOtherGamesToken_ = 0;
    if (FileManager* cache = FileManager::instance().get(); cache && imagesDeletedToken_ != 0)
        cache->storedImagesDeleted().Remove(imagesDeletedToken_);
    imagesDeletedToken_ = 0;
}

// With the maker's other games switched off nothing is fetched and nothing is offered; the
// catalogue stays empty until a parent switches them on again.
void MoreGamesManager::Start() {
    if (instance().get() != this) return;
    if (FileManager* cache = FileManager::instance().get())
        imagesDeletedToken_ = cache->storedImagesDeleted().Add([this] { StoredImagesDeleted(); });
    if (!ParentsSettings::ShowOtherGames()) {
        Log::Info("More games: switched off by a parent; the catalogue is not fetched");
        return;
    }
    StartCatalogue();
}

void MoreGamesManager::StartCatalogue() {
    // Both Start and the parent's switch lead here; the flag lets just the first of them begin the
    // sequence.
    if (catalogueStarted_) return;
    catalogueStarted_ = true;
    StartCoroutine(StartSequence());
}

void MoreGamesManager::OtherGamesSwitched(bool show) {
    if (show) {
        StartCatalogue();
        return;
    }
    // What was fetched stays in the cache, but nothing is offered any more.
    isReady_ = false;
    activePromoGames.clear();
}

// A parent cleared the cached images: the games that showed them are dropped and built again,
// their pictures fetched anew, so no button or banner is left with a blank picture. A build
// under way goes on and keeps only the games it fetches after the clearing.
void MoreGamesManager::StoredImagesDeleted() {
    isReady_ = false;
    activePromoGames.clear();
    if (startCompleted && ParentsSettings::ShowOtherGames()) StartCoroutine(RefreshSequence());
}

Engine::Routine MoreGamesManager::StartSequence() {
    Engine::Routine build = DownloadMoreGames();
    co_await std::move(build);
    if (!activePromoGames.empty()) {
        CheckInstalledGames();
        isReady_ = true;
    }
    startCompleted = true;
}

// Empty without settings or for a store value outside the two cases; the build then logs each game
// it does not hold yet and skips it.
std::string MoreGamesManager::PlatformTag() const {
    const GameSettings* settings = Settings();
    if (!settings) return std::string();
    switch (settings->androidStore) {
        case GameSettings::AndroidStoreType::GooglePlay: return "Android";
        case GameSettings::AndroidStoreType::AmazonAppStore: return "Amazon";
    }
    return std::string();
}

Engine::Routine MoreGamesManager::DownloadMoreGames() {
    if (downloadInProgress) co_return;
    const DownloadMark mark(this);
    if (!tuvoPortfolioJson) {
        Engine::Routine fetch = DownloadTuvoPortfolioPlist();
        co_await std::move(fetch);
        if (!tuvoPortfolioJson) co_return;
    }
    downloadFailCount = 0;
    failedGames_.clear();
    const Document document = tuvoPortfolioJson;
    co_await Engine::WaitUntil([] {
        const FileManager* cache = FileManager::instance().get();
        return !cache || cache->IsReady();
    });
    const GameSettings* settings = Settings();
    if (!FileManager::instance() || !settings) {
        Log::Error("More games: the catalogue needs the texture file cache and the game settings", this);
        co_return;
    }
    thisGameUrlScheme = settings->schemeUrl;
    const int promotedCount = std::max(0, settings->promotedGameCount);
    std::vector<Candidate> candidates;
    bool readAll = false;
    Engine::Routine read = ReadCandidates(document, candidates, readAll);
    co_await std::move(read);
    if (!readAll) co_return;
    ApplyStrips(*document, candidates);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.game->sort > b.game->sort; });
    runningDownloads_ = 0;
    std::vector<GameParamsPtr> chosen;
    // Games not installed first, each checked only when its turn comes; the installed ones
    // (all checked by then) fill what is left.
    for (const bool installedPass : {false, true}) {
        for (Candidate& candidate : candidates) {
            GameParams& game = *candidate.game;
            if (!installedPass) game.isInstalled = IsPackageInstalled(game.androidStoreId);
            if (game.isInstalled != installedPass) continue;
            if (PromisingCount(chosen) >= promotedCount) {
                co_await Engine::WaitUntil([this] { return runningDownloads_ == 0; });
                if (PromisingCount(chosen) >= promotedCount) break;
            }
            chosen.push_back(Promote(candidate));
            if (runningDownloads_ >= kParallelDownloadAmount)
                co_await Engine::WaitUntil([this] { return runningDownloads_ <= kParallelDownloadAmount; });
            co_await Engine::NextFrame{};
        }
    }
    co_await Engine::WaitUntil([this] { return runningDownloads_ == 0; });
    // The document in hand is the whole truth: games of an earlier document (the packaged one,
    // or an older answer of the server) that it no longer promotes go. So do the chosen ones
    // that a clearing of the cached images took out of the catalogue meanwhile.
    std::erase_if(chosen, [this](const GameParamsPtr& game) {
        return std::find(activePromoGames.begin(), activePromoGames.end(), game) == activePromoGames.end();
    });
    activePromoGames = std::move(chosen);
    activePromoGames = GetCleanPromoGames();
}

// Every game offered in this store build that could be promoted, a slice of the document a
// frame, so that a portfolio of thousands of games never holds a frame up. `readAll` stays
// false when the document turned out malformed.
Engine::Routine MoreGamesManager::ReadCandidates(Document document, std::vector<Candidate>& out, bool& readAll) {
    const ordered_json& games = document->at("Games");
    const std::string tag = PlatformTag();
    const int storeValue = Settings() ? static_cast<int>(Settings()->androidStore) : 0;
    const int count = static_cast<int>(games.size());
    std::set<std::string> seen;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && i % kGamesReadPerFrame == 0) co_await Engine::NextFrame{};
        std::string gameId, error;
        bool offered = false;
        if (!PortfolioReader::ReadKey(games[i], tag, gameId, offered, error))
            co_return EndMalformedBuild("game " + std::to_string(i) + ": " + error);
        if (tag.empty()) {
            Log::Error("No case found for " + std::to_string(storeValue), this);
            continue;
        }
        if (!offered || !seen.insert(gameId).second) continue;
        PortfolioReader::Game read;
        if (!PortfolioReader::ReadGame(games[i], read, error))
            co_return EndMalformedBuild("game " + std::to_string(i) + ": " + error);
        if (read.params.urlScheme == thisGameUrlScheme || read.params.androidStoreId.empty() ||
            !HasUsableStoreIds(read.params))
            continue;
        auto game = std::make_shared<GameParams>(std::move(read.params));
        game->sort = count - i;
        out.push_back({std::move(game), std::move(read.iconUrl), std::move(read.bannerUrl)});
    }
    readAll = true;
}

// The held record of a game keeps its pictures; a game new to the catalogue starts fetching
// its two and shows once both are stored.
GameParamsPtr MoreGamesManager::Promote(const Candidate& candidate) {
    for (const GameParamsPtr& held : activePromoGames) {
        if (held->gameID != candidate.game->gameID || !held->IsAvailable()) continue;
        held->sort = candidate.game->sort;
        held->isInstalled = candidate.game->isInstalled;
        return held;
    }
    const GameParamsPtr& game = candidate.game;
    StartImage(game, candidate.iconUrl, true);
    StartImage(game, candidate.bannerUrl, false);
    std::erase_if(activePromoGames, [&game](const GameParamsPtr& held) { return held->gameID == game->gameID; });
    activePromoGames.push_back(game);
    return game;
}

// The chosen games whose pictures have not failed: stored, or still on their way.
int MoreGamesManager::PromisingCount(const std::vector<GameParamsPtr>& chosen) const {
    return static_cast<int>(std::count_if(
        chosen.begin(), chosen.end(), [this](const GameParamsPtr& game) { return !failedGames_.count(game.get()); }));
}

// A validated document never gets here; should one, the catalogue stays as it was, and the
// document is dropped so the next resume fetches it again.
void MoreGamesManager::EndMalformedBuild(const std::string& error) {
    Log::Error("More games: the build stopped at " + error, this);
    tuvoPortfolioJson.reset();
}

// Store identifiers end up in store addresses and in the launch of programs: a game whose
// identifiers have another shape is left out.
bool MoreGamesManager::HasUsableStoreIds(const GameParams& game) const {
    // An empty package name passes here and is dropped later by GetCleanPromoGames; the App Store
    // identifier gets no such exception.
    const bool androidOk = game.androidStoreId.empty() || StoreIdentifiers::IsPackageName(game.androidStoreId);
    if (androidOk && StoreIdentifiers::IsAppStoreId(game.iosStoreId)) return true;
    Log::Warning("More games: game " + game.gameID + " left out: its store identifier \"" +
                     (androidOk ? game.iosStoreId : game.androidStoreId) + "\" is not of the store's form",
                 this);
    return false;
}

void MoreGamesManager::StartImage(const GameParamsPtr& game, const std::string& url, bool icon) {
    std::string reason;
    if (!ContentServer::IsAllowedImageUrl(url, &reason)) {
        Log::Error("More games: refused image URL \"" + url + "\" of game " + game->gameID + ": " + reason, this);
        ++downloadFailCount;
        failedGames_.insert(game.get());
        return;
    }
    ++runningDownloads_;
    auto stored = [this, game, icon](const std::string& name) {
        (icon ? game->iconTextureName : game->bannerTextureName) = name;
        --runningDownloads_;
    };
    auto failed = [this, game] {
        ++downloadFailCount;
        failedGames_.insert(game.get());
        --runningDownloads_;
    };
    StartCoroutine(TextureDownloads::DownloadOrLoadTexture(TextHash::CalculateMD5Hash(url), url, std::move(stored),
                                                           std::move(failed)));
}

void MoreGamesManager::ApplyStrips(const ordered_json& document, std::vector<Candidate>& candidates) {
    for (const ordered_json& value : document.at("Strips")) {
        PortfolioReader::Strip strip;
        std::string error;
        if (!PortfolioReader::ReadStrip(value, strip, error)) {
            Log::Error("More games: a strip is unusable: " + error, this);
            continue;
        }
        if (strip.type != "wideBanner" || !strip.firstGameId) continue;
        for (Candidate& candidate : candidates) {
            if (candidate.game->gameID != *strip.firstGameId) continue;
            candidate.game->sort = strip.order;
            break;
        }
    }
}

std::vector<GameParamsPtr> MoreGamesManager::GetCleanPromoGames() const {
    std::vector<GameParamsPtr> clean;
    for (const GameParamsPtr& game : activePromoGames)
        if (game->urlScheme != thisGameUrlScheme && !game->androidStoreId.empty() && game->IsAvailable())
            clean.push_back(game);
    return clean;
}

Engine::Routine MoreGamesManager::DownloadTuvoPortfolioPlist() {
    const std::string tag = PlatformTag();
    Engine::WebResult response;
    Engine::Routine fetch = ContentServer::FetchDocument(ContentServer::PortfolioUrl(), &response);
    co_await std::move(fetch);
    Document parsed;
    if (!response.ok) {
        Log::Info(response.error, this);
    } else {
        Engine::Routine parse = ParseOnWorker(response.Text(), ContentServer::BaseUrl(), tag, &parsed);
        co_await std::move(parse);
    }
    if (parsed) {
        tuvoPortfolioJson = std::move(parsed);
        usingPackagedPortfolio_ = false;
        fetchedAt_ = Engine::Time::unscaledTime();
    } else if (!tuvoPortfolioJson) {
        Engine::Routine fallback = UsePackagedPortfolio(tag);
        co_await std::move(fallback);
    }
}

Engine::Routine MoreGamesManager::UsePackagedPortfolio(const std::string& platformTag) {
    Engine::TextAssetPtr packaged = Engine::Resources::LoadText(PortfolioFiles::kDefaultPortfolio);
    if (!packaged) {
        Log::Error(
            std::string("More games: the packaged portfolio ") + PortfolioFiles::kDefaultPortfolio + " is missing",
            this);
        co_return;
    }
    Log::Warning("More games: the content server's portfolio could not be used; showing the packaged one", this);
    Document parsed;
    Engine::Routine parse = ParseOnWorker(packaged->text(), ContentServer::EmbeddedFolderUrl(), platformTag, &parsed);
    co_await std::move(parse);
    if (!parsed) co_return;
    tuvoPortfolioJson = std::move(parsed);
    usingPackagedPortfolio_ = true;
}

Engine::Routine MoreGamesManager::ParseOnWorker(std::string text, std::string baseUrl, std::string platformTag,
                                                Document* out) {
    // Created on first use, so a run that never reads a portfolio starts no thread.
    if (!worker_) worker_ = std::make_unique<Engine::WorkerThread>();
    // The worker's function and this routine share the job, so it stays valid whichever of them
    // ends first.
    auto job = std::make_shared<ParseJob>(ParseJob{std::move(text), std::move(baseUrl), std::move(platformTag), {}});
    // A busy worker refuses the job; the output is then left as the caller set it, which is null.
    if (!worker_->Start([job](const Engine::WorkerThread::StopFlag& stop) { ParseOffTheMainThread(*job, stop); })) {
        Log::Error("More games: a portfolio is already being read", this);
        co_return;
    }
    const Engine::WorkerThread* worker = worker_.get();
    // The document may be read only after IsDone, since until then the worker may still be writing
    // it.
    co_await Engine::WaitUntil([worker] { return worker->IsDone(); });
    *out = job->document;
}

void MoreGamesManager::CheckInstalledGames() {
    for (const GameParamsPtr& game : activePromoGames)
        if (game->IsAvailable()) game->isInstalled = IsPackageInstalled(game->androidStoreId);
    std::sort(activePromoGames.begin(), activePromoGames.end(),
              [](const GameParamsPtr& a, const GameParamsPtr& b) { return a->CompareTo(*b) < 0; });
}

void MoreGamesManager::UpdatePromoGames() { CheckInstalledGames(); }

bool MoreGamesManager::IsPackageInstalled(const std::string& packagename) const {
    return Engine::AndroidBridge::IsPackageInstalled(packagename);
}

std::vector<std::shared_ptr<const GameParams>> MoreGamesManager::GetActivePromoGames() const {
    std::vector<std::shared_ptr<const GameParams>> available;
    for (const GameParamsPtr& game : activePromoGames)
        if (game->IsAvailable()) available.push_back(game);
    return available;
}

std::shared_ptr<const GameParams> MoreGamesManager::GetActivePromoGameWithID(const std::string& gameId) const {
    for (const GameParamsPtr& game : activePromoGames)
        if (game->gameID == gameId) return game;
    return nullptr;
}

void MoreGamesManager::OnApplicationPause(bool paused) {
    // Pause and focus events share isPaused: whichever signals the return first clears it, so the
    // other does not start a second refresh.
    if (!paused && isPaused) Resumed();
    isPaused = paused;
}

void MoreGamesManager::OnApplicationFocus(bool focused) {
    if (focused && isPaused) Resumed();
    isPaused = !focused;
}

void MoreGamesManager::Resumed() {
    if (!ParentsSettings::ShowOtherGames()) return;
    if (startCompleted && instance().get() == this) StartCoroutine(RefreshSequence());
}

// The server's answer is asked for again once it is REFRESH_INTERVAL_SECONDS old, so games it
// withdraws go; more often would cost every resume a download.
bool MoreGamesManager::DocumentIsStale() const {
    return tuvoPortfolioJson && !usingPackagedPortfolio_ &&
           Engine::Time::unscaledTime() - fetchedAt_ >= kRefreshIntervalSeconds;
}

Engine::Routine MoreGamesManager::RefreshSequence() {
    if (downloadInProgress) co_return;
    // The packaged portfolio only stands in: each resume asks the content server again.
    if (usingPackagedPortfolio_) tuvoPortfolioJson.reset();
    const Document before = tuvoPortfolioJson;
    if (DocumentIsStale()) {
        const DownloadMark mark(this);
        Engine::Routine fetch = DownloadTuvoPortfolioPlist();
        co_await std::move(fetch);
        fetchedAt_ = Engine::Time::unscaledTime();  // a failed fetch waits as long as a good one
    }
    const bool newDocument = tuvoPortfolioJson && tuvoPortfolioJson != before;
    if (activePromoGames.empty() || downloadFailCount > 0 || !tuvoPortfolioJson || newDocument) {
        Engine::Routine build = DownloadMoreGames();
        co_await std::move(build);
        if (activePromoGames.empty()) co_return;
    }
    CheckInstalledGames();
    isReady_ = true;
}

}  // namespace TuvoCore
