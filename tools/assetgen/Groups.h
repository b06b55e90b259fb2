#pragma once
#include <filesystem>
#include <string>

#include "Output.h"

// One generation group per function; each runs as its own build step so groups run in parallel
// and only the groups whose inputs changed run again.
namespace Art {

struct Context {
    std::filesystem::path recipes;  // the source assets/ folder
};

void GenerateCharacters(Output& out, const Context& ctx);  // bodies, hands, lashes, face layers, portraits
void GenerateHair(Output& out, const Context& ctx);
void GenerateWearables(Output& out, const Context& ctx);
void GenerateThumbs(Output& out, const Context& ctx);  // strip thumbnails, category icons, tools
void GenerateUi(Output& out, const Context& ctx);      // buttons, panels, backgrounds, snapshot
void GenerateStudio(Output& out, const Context& ctx);  // the photo frame's backdrops and frames
void GenerateSplash(Output& out, const Context& ctx);
void GenerateFlags(Output& out, const Context& ctx);         // flags and language-name pictures
void GenerateSounds(Output& out, const Context& ctx);        // effects and music loops
void GenerateTexts(Output& out, const Context& ctx);         // localization, privacy, terms
void GeneratePortfolio(Output& out, const Context& ctx);     // default content server
void GenerateDesktopIcons(Output& out, const Context& ctx);  // the installed app icon (own tree)

}  // namespace Art
