#pragma once

namespace TuvoCore {

// Where the more-games documents are. The server code owns these names; the content catalogue
// and the asset generators take them from here.
namespace PortfolioFiles {

// The packaged content server root: this folder of the asset tree, read through file://.
inline constexpr const char* kContentServerFolder = "ContentServer";
inline constexpr const char* kPortfolioFileName = "TuvoPortfolioV2.json";
// Image URLs in a portfolio start with it; the game puts the root's own URL in its place.
inline constexpr const char* kBaseToken = "{BASE}";
// The same document packaged as a resource, read when the server cannot be reached.
inline constexpr const char* kDefaultPortfolio = "TuvoCore/default_portfolio";

}  // namespace PortfolioFiles

}  // namespace TuvoCore
