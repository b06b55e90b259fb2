#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/os/WorkerThread.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "server/GameParams.h"

namespace TuvoCore {

// The persistent more-games catalogue, created on the Android path only: the maker's other
// games offered in this store build, installed games marked and sorted last. Only the first
// `promotedGameCount` (game settings) are promoted: their icons and banners are fetched into
// the texture file cache, a few at a time, and a game whose picture fails gives way to the
// next. The portfolio is fetched from the content server and parsed on a worker thread; a
// document that cannot be used gives way to the packaged one.
class MoreGamesManager : public Engine::Component {
public:
    using Document = std::shared_ptr<const nlohmann::ordered_json>;

    std::vector<GameParamsPtr> activePromoGames;
    std::string thisGameUrlScheme;
    Document tuvoPortfolioJson;
    int downloadFailCount = 0;
    bool startCompleted = false;
    bool downloadInProgress = false;
    bool isPaused = false;
    static Engine::Ref<MoreGamesManager>& instance();
    static constexpr int kParallelDownloadAmount = 3;
    // Running time after which a resume asks the content server for its portfolio again.
    static constexpr double kRefreshIntervalSeconds = 10 * 60;

    bool IsReady() const { return isReady_; }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

    // Read side for the more-games screens.
    std::vector<std::shared_ptr<const GameParams>> GetActivePromoGames() const;
    std::shared_ptr<const GameParams> GetActivePromoGameWithID(const std::string& gameId) const;

    void UpdatePromoGames();
    void CheckInstalledGames();
    bool IsPackageInstalled(const std::string& packagename) const;
    std::string GetStoreId(const GameParams& gameData) const { return gameData.androidStoreId; }
    std::vector<GameParamsPtr> GetCleanPromoGames() const;

    Engine::Routine DownloadMoreGames();
    Engine::Routine DownloadTuvoPortfolioPlist();

    // True while the held document is the packaged one, standing in for the server's.
    bool UsesPackagedPortfolio() const { return usingPackagedPortfolio_; }
    int RunningDownloads() const { return runningDownloads_; }

private:
    // A game of the document that may be promoted, with the addresses of its two pictures.
    struct Candidate {
        GameParamsPtr game;
        std::string iconUrl;
        std::string bannerUrl;
    };
    static constexpr int kGamesReadPerFrame = 256;

    Engine::Routine StartSequence();
    Engine::Routine ReadCandidates(Document document, std::vector<Candidate>& out, bool& readAll);
    GameParamsPtr Promote(const Candidate& candidate);
    int PromisingCount(const std::vector<GameParamsPtr>& chosen) const;
    Engine::Routine RefreshSequence();
    Engine::Routine ParseOnWorker(std::string text, std::string baseUrl, std::string platformTag, Document* out);
    Engine::Routine UsePackagedPortfolio(const std::string& platformTag);
    std::string PlatformTag() const;
    bool HasUsableStoreIds(const GameParams& game) const;
    void StartImage(const GameParamsPtr& game, const std::string& url, bool icon);
    void ApplyStrips(const nlohmann::ordered_json& document, std::vector<Candidate>& candidates);
    void EndMalformedBuild(const std::string& error);
    bool DocumentIsStale() const;
    void Resumed();
    void StartCatalogue();
    void OtherGamesSwitched(bool show);
    void StoredImagesDeleted();

    std::unique_ptr<Engine::WorkerThread> worker_;
    std::set<const GameParams*> failedGames_;  // a picture of theirs failed in this build
    int runningDownloads_ = 0;
    bool isReady_ = false;
    bool usingPackagedPortfolio_ = false;
    double fetchedAt_ = 0;  // unscaled running time of the last fetch of the server's portfolio
    bool catalogueStarted_ = false;
    Engine::EventToken showOtherGamesToken_ = 0;
    Engine::EventToken imagesDeletedToken_ = 0;
};

}  // namespace TuvoCore
