#pragma once
#include <cstdint>
#include <string>

namespace TuvoCore {

// The main settings record, filled by the content templates and only read at run time.
struct GameSettings {
    enum class AndroidStoreType : int32_t { GooglePlay = 1, AmazonAppStore = 2 };

    // Decides the shape of store links and the store of the more-games entries.
    AndroidStoreType androidStore = AndroidStoreType::GooglePlay;
    // The more-games catalogue leaves out the entry with this scheme, so it never lists us.
    std::string schemeUrl;
    std::string productName;
    std::string companyName;
    std::string version;
    int32_t bundleVersionCode = 0;
    // The store links to this game are built from it.
    std::string androidIdentifier;
    std::string iosIdentifier;
    // Package names of the maker's own games start with it ("com.tuvo."): only those start
    // from the more-games screen without the parental gate.
    std::string makerPackagePrefix;
    // Root address of the content server that publishes the portfolio and its images; empty
    // means the content folder packaged with the game, read through file://.
    std::string contentServerUrl;
    // How many of the maker's games the more-games catalogue promotes (their pictures fetched
    // and kept); a portfolio may list thousands.
    int32_t promotedGameCount = 6;
};

}  // namespace TuvoCore
