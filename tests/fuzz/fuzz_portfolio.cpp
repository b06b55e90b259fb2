// Portfolio documents from the content server: a document either is refused or every game of
// it reads, and an accepted file:// picture address stays inside the content folder.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/GameSession.h"
#include "engine/app/EngineContext.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"
#include "server/ContentServer.h"
#include "server/PortfolioReader.h"

namespace {
// Compares whole path elements after resolving dots in the text alone, so neither path has to
// exist on disk. With the folder /a/content, /a/content/../x.png becomes /a/x.png and fails, and
// so does /a/content2/x.png, which a plain string prefix test would let through.
bool StaysInside(const std::string& url, const std::string& folderUrl) {
    namespace fs = std::filesystem;
    const std::string prefix = "file://";
    const fs::path folder = fs::path(folderUrl.substr(prefix.size())).lexically_normal();
    const fs::path file = fs::path(url.substr(prefix.size())).lexically_normal();
    // The four-iterator form stops at the end of the shorter path, so a file path with fewer
    // elements than the folder is not read past its end.
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    (void)unused;
    return end == folder.end() && file != folder;
}

void CheckAddress(const std::string& url) {
    // The prefix test also keeps StaysInside from cutting seven characters off a shorter string.
    if (!TuvoCore::ContentServer::IsAllowedImageUrl(url) || url.compare(0, 7, "file://") != 0) return;
    FUZZ_CHECK(StaysInside(url, TuvoCore::ContentServer::EmbeddedFolderUrl()),
               "an accepted file:// address stays inside the content folder");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Engine::EngineContext context(
        TuvoCore::GameSession::AddTo);  // the content folder is the resource root of one
    QuietLog quiet;
    using TuvoCore::ContentServer;
    using TuvoCore::PortfolioReader;
    const std::string base = ContentServer::EmbeddedFolderUrl();
    auto doc = ContentServer::ParseDocument(std::string_view(reinterpret_cast<const char*>(data), size), base);
    if (!doc.ok) return 0;
    // An empty answer means accepted. From here on a failed read is a finding, because validation
    // has vouched for the entries.
    if (!PortfolioReader::Validate(doc.value, "android").empty()) return 0;
    for (const auto& game : doc.value["Games"]) {
        std::string id, error;
        bool offered = false;
        FUZZ_CHECK(PortfolioReader::ReadKey(game, "android", id, offered, error), "a valid document's games read");
        // ReadGame is held to success only for games offered on this platform.
        if (!offered) continue;
        PortfolioReader::Game read;
        FUZZ_CHECK(PortfolioReader::ReadGame(game, read, error), "an offered game of a valid document reads");
        CheckAddress(read.iconUrl);
        CheckAddress(read.bannerUrl);
    }
    for (const auto& strip : doc.value["Strips"]) {
        PortfolioReader::Strip read;
        std::string error;
        FUZZ_CHECK(PortfolioReader::ReadStrip(strip, read, error), "a valid document's strips read");
    }
    return 0;
}
