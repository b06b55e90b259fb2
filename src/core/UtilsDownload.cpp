// The two download routines of Utils, kept beside the texture file cache they feed.
#include <memory>

#include "core/Utils.h"
#include "platform/Log.h"
#include "platform/WebRequests.h"
#include "server/FileManager.h"

namespace TuvoCore {

namespace {
// Where the request's callback leaves its answer. Shared, so a callback that arrives after
// the routine was stopped writes into live memory.
struct PendingImage {
    bool done = false;
    Engine::WebImageResult result;
};

// Releases the request however the routine ends: finished, stopped, or its host destroyed.
struct RequestRelease {
    Engine::WebRequestId id = 0;
    ~RequestRelease() {
        if (id) Engine::WebRequests::Cancel(id);
    }
};

// A stored file that no longer decodes is not trusted: it is fetched again and written over.
bool CachedCopyLoads(FileManager& cache, const std::string& name) {
    Engine::TexturePtr texture;
    if (cache.TryLoadTexture(name, texture)) return true;
    Engine::Log::Warning("The cached image " + name + " is damaged; downloading it again");
    return false;
}
}  // namespace

Engine::Routine Utils::DownloadTexture(std::string uri, std::function<void(const Engine::TexturePtr&)> assign) {
    auto pending = std::make_shared<PendingImage>();
    RequestRelease release;
    release.id = Engine::WebRequests::GetImage(uri, [pending](const Engine::WebImageResult& result) {
        pending->result = result;
        pending->done = true;
    });
    PendingImage* waiting = pending.get();
    co_await Engine::WaitUntil([waiting] { return waiting->done; });
    const Engine::WebImageResult& result = pending->result;
    if (!result.ok) {
        Engine::Log::Error(result.error.empty() ? "Download of " + uri + " failed" : result.error);
        co_return;
    }
    if (result.bitmap.empty()) co_return;
    Engine::TexturePtr texture = Engine::Texture::FromBitmap(result.bitmap);
    if (texture && assign) assign(texture);
}

Engine::Routine Utils::DownloadOrLoadTexture(std::string name, std::string url,
                                             std::function<void(const std::string&)> assign,
                                             std::function<void()> onFailed) {
    FileManager* cache = FileManager::instance.get();
    if (!cache) {
        Engine::Log::Error("No texture file cache to keep " + name + " in");
        if (onFailed) onFailed();
        co_return;
    }
    bool replace = false;
    if (cache->TextureExists(name)) {
        if (CachedCopyLoads(*cache, name)) {
            if (assign) assign(name);
            co_return;
        }
        replace = true;
    }
    Engine::TexturePtr received;
    // Made before the wait: temporaries inside a co_await operand are not safe on g++ 12.
    Engine::Routine download =
        DownloadTexture(url, [&received](const Engine::TexturePtr& texture) { received = texture; });
    co_await std::move(download);
    cache = FileManager::instance.get();
    bool stored = false;
    if (received && cache) {
        if (replace) {
            stored = cache->ReplaceTexture(name, received);
        } else {
            cache->SaveTexture(name, received);
            stored = cache->TextureExists(name);
        }
    }
    if (stored) {
        if (assign) assign(name);
    } else if (onFailed) {
        onFailed();
    }
}

}  // namespace TuvoCore
