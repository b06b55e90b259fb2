#pragma once
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "server/ServerImage.h"

namespace TuvoCore {

// The persistent server-data service: holds the packaged portfolio and pre-fetches its shared
// images into the texture file cache, keeping a record of each one that is stored.
class TuvoServerDataManager : public Engine::Component {
public:
    static constexpr int kParallelDownloadAmount = 3;

    std::optional<nlohmann::ordered_json> tuvoPortfolioJson;
    static Engine::Ref<TuvoServerDataManager>& instance();
    int downloadFailCount = 0;
    std::map<std::string, ServerImage> cachedServerImages;

    void Awake() override;
    void Start() override;

    // None when the member is not an object; a document without it is logged as an error.
    const nlohmann::ordered_json* GetCommon() const;
    const nlohmann::ordered_json* GetSettings() const;

    Engine::Routine DownloadGeneralImages();
    Engine::Routine DownloadTuvoPortfolioPlist();

    // True while the start sequence has not finished starting its downloads.
    bool IsStarting() const { return starting_; }
    int RunningDownloads() const { return runningDownloads_; }

private:
    Engine::Routine StartSequence();
    const nlohmann::ordered_json* Member(const char* key) const;
    void StartImage(const std::string& name, ServerImage record);

    int runningDownloads_ = 0;
    bool starting_ = true;
};

}  // namespace TuvoCore
