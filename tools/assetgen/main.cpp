// Asset generator: tuvo_assetgen <asset dir> <recipes dir> <group> [<stamp file>]
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include "Groups.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <asset dir> <recipes dir> <group> [stamp]\n", argv[0]);
        return 2;
    }
    const std::map<std::string, void (*)(Art::Output&, const Art::Context&)> groups = {
        {"characters", Art::GenerateCharacters},
        {"hair", Art::GenerateHair},
        {"wearables", Art::GenerateWearables},
        {"thumbs", Art::GenerateThumbs},
        {"ui", Art::GenerateUi},
        {"studio", Art::GenerateStudio},
        {"splash", Art::GenerateSplash},
        {"flags", Art::GenerateFlags},
        {"sounds", Art::GenerateSounds},
        {"texts", Art::GenerateTexts},
        {"portfolio", Art::GeneratePortfolio},
        {"icons", Art::GenerateDesktopIcons},
    };
    // The group must match a key exactly, case included. The lookup comes before the output is set
    // up, so a mistyped name ends with 2, like a missing argument, and generates nothing.
    auto it = groups.find(argv[3]);
    if (it == groups.end()) {
        std::fprintf(stderr, "unknown group %s\n", argv[3]);
        return 2;
    }
    // A steady clock keeps the reported time right if the system time changes during the run; the
    // time includes setting up the output.
    const auto start = std::chrono::steady_clock::now();
    try {
        Art::Output out(argv[1]);
        it->second(out, Art::Context{argv[2]});
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("assets %-10s %4d files  %.2f s\n", argv[3], out.written(), secs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "asset group %s failed: %s\n", argv[3], e.what());
        return 1;
    }
    // A std::exception returns 1 above, so the stamp is written only once the group has finished,
    // and a stamp file can stand for a completed run.
    if (argc > 4) std::ofstream(argv[4]) << "done\n";
    return 0;
}
