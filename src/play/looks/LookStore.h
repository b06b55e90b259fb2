#pragma once
#include <map>
#include <optional>
#include <string>

#include "play/looks/Look.h"
#include "play/studio/Studio.h"

namespace TuvoCore {

// The kept looks of all girls, by character index, in the file "looks.json" of the game's data
// folder, with the last studio choices of each girl's photo (a "studios" section that files of
// before the studio lack and that their readers pass over, so the format version stays). Every write replaces the file atomically, so a crash leaves the old or the new looks.
// A damaged, foreign or newer file is moved aside with a warning and the girls start fresh.
// Main thread only; background writes run on one worker thread of their own.
class LookStore {
public:
    static constexpr const char* kFileName = "looks.json";
    static constexpr const char* kFormat = "tuvo-dress-up-looks";
    static constexpr int kFormatVersion = 1;
    // Far above six dressed girls (a few kB); anything bigger is not a file of ours.
    static constexpr size_t kMaxFileBytes = size_t(1) << 20;

    using Looks = std::map<int, Look>;
    using Studios = std::map<int, Studio>;

    static std::optional<Look> Get(int character);
    // Keeps `look` for the girl; the file is written by the next save when it changed.
    static void Put(int character, const Look& look);
    static std::optional<Studio> GetStudio(int character);
    static void PutStudio(int character, const Studio& studio);

    // Writes now on this thread, after any background write has ended. False (logged) on failure.
    static bool Save();
    // Hands the looks to the writer thread when they changed and no write is running: the frame
    // never waits on the disk, and a change made meanwhile goes with the next call.
    static void SaveInBackground();
    static bool IsDirty();
    // Save when something changed, else let a running background write end: what a screen
    // does as it closes or the game pauses.
    static void SaveNowIfChanged();
    // Waits for a running background write (tests, and before a synchronous save).
    static void FinishWriting();

    // Forgets what is in memory; the file is read again on next use.
    static void Reload();
    // Empty while no identity is set.
    static std::string FilePath();

    static std::string Encode(const Looks& looks, const Studios& studios = {});
    // False with the reason in `error` when `text` is no looks file of this version. A studio
    // entry that cannot be read is left out with a warning: the looks still count.
    static bool Decode(const std::string& text, Looks& looks, std::string& error);
    static bool Decode(const std::string& text, Looks& looks, Studios& studios, std::string& error);
};

}  // namespace TuvoCore
