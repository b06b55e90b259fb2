#include "server/TextureDownloads.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/net/WebRequests.h"
#include "server/FileManager.h"

namespace TuvoCore {

namespace {
// Where the request's callback leaves its answer. Shared, so a callback that arrives after
// the routine was stopped writes into live memory.
struct PendingBody {
    bool done = false;
    Engine::WebResult result;
};

// Releases the request however the routine ends: finished, stopped, or its host destroyed.
struct RequestRelease {
    Engine::WebRequestId id = 0;
    ~RequestRelease() {
        if (id) Engine::WebRequests::Cancel(id);
    }
};

// The raw body of `uri`: images are decoded on the cache's worker, never in the frame loop.
Engine::Routine FetchBody(const std::string& uri, std::shared_ptr<PendingBody> pending) {
    RequestRelease release;
    release.id = Engine::WebRequests::GetText(uri, [pending](const Engine::WebResult& result) {
        pending->result = result;
        pending->done = true;
    });
    PendingBody* waiting = pending.get();
    co_await Engine::WaitUntil([waiting] { return waiting->done; });
    if (!pending->result.ok)
        Engine::Log::Error(pending->result.error.empty() ? "Download of " + uri + " failed" : pending->result.error);
}

// A stored file that no longer decodes is not trusted: it is fetched again and written over.
bool CachedCopyLoads(FileManager& cache, const std::string& name) {
    Engine::TexturePtr texture;
    if (cache.TryLoadTexture(name, texture)) return true;
    Engine::Log::Warning("The cached image " + name + " is damaged; downloading it again");
    return false;
}

// Downloads `url` and has the cache take it in under `name`; true when it is kept.
Engine::Routine DownloadIntoCache(std::string name, std::string url, bool* kept) {
    auto pending = std::make_shared<PendingBody>();
    Engine::Routine fetch = FetchBody(url, pending);
    co_await std::move(fetch);
    FileManager* cache = FileManager::instance().get();
    if (!pending->result.ok || !cache) co_return;
    std::shared_ptr<CacheImageJob> job = cache->QueueImage(name, std::move(pending->result.body));
    if (!job) co_return;
    const CacheImageJob* working = job.get();
    // A cache that goes away drops its queue: nobody would run the job then.
    co_await Engine::WaitUntil([working] { return working->IsDone() || !FileManager::instance(); });
    cache = FileManager::instance().get();
    *kept = cache && job->IsDone() && cache->AdoptImage(name, *job);
}
}  // namespace

Engine::Routine TextureDownloads::DownloadTexture(std::string uri,
                                                  std::function<void(const Engine::TexturePtr&)> assign) {
    auto pending = std::make_shared<PendingBody>();
    Engine::Routine fetch = FetchBody(uri, pending);
    co_await std::move(fetch);
    if (!pending->result.ok) co_return;
    auto job =
        std::make_shared<CacheImageJob>(std::move(pending->result.body), std::string(), FileManager::kMaxImageSide);
    Engine::WorkerThread worker;
    worker.Start([job](const Engine::WorkerThread::StopFlag& stop) { job->Run(stop); });
    const Engine::WorkerThread* working = &worker;
    co_await Engine::WaitUntil([working] { return working->IsDone(); });
    if (!job->result().ok) {
        Engine::Log::Error(job->result().error + " (" + uri + ")");
        co_return;
    }
    Engine::TexturePtr texture = Engine::Texture::FromBitmap(std::move(job->result().bitmap));
    if (texture && assign) assign(texture);
}

Engine::Routine TextureDownloads::DownloadOrLoadTexture(std::string name, std::string url,
                                                        std::function<void(const std::string&)> assign,
                                                        std::function<void()> onFailed) {
    FileManager* cache = FileManager::instance().get();
    if (!cache) {
        Engine::Log::Error("No texture file cache to keep " + name + " in");
        if (onFailed) onFailed();
        co_return;
    }
    if (cache->TextureExists(name) && CachedCopyLoads(*cache, name)) {
        if (assign) assign(name);
        co_return;
    }
    bool kept = false;
    // Made before the wait: temporaries inside a co_await operand are not safe on g++ 12.
    Engine::Routine download = DownloadIntoCache(name, url, &kept);
    co_await std::move(download);
    if (kept) {
        if (assign) assign(name);
    } else if (onFailed) {
        onFailed();
    }
}

Engine::SpritePtr TextureDownloads::CreateSprite(const Engine::TexturePtr& texture) {
    if (!texture) return nullptr;
    return Engine::Sprite::Create(
        texture, Engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
        {0.5f, 0.5f}, 100.f);
}

}  // namespace TuvoCore
