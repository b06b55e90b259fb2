#include "tables/BackSceneTable.h"

#include "windows/WindowManager.h"

namespace TuvoCore {

namespace BackSceneTable {

// Home and the screens before it offer to leave the app, as the system's back key does on an
// app's first screen. Every later screen slides back one step of the flow the child came
// along: selection to home, play to selection, snapshot and the gallery to home. The language chooser lies
// on top of the home screen; a plain load of Home leaves it.
TuvoCore::BackKeyTable Rows() {
    constexpr const char* kExitDialog = TuvoCore::WindowManager::kAndroidDialogScene;
    TuvoCore::BackKeyTable table;
    table.Add("Start", {kExitDialog, false});
    table.Add("CompanySplash", {kExitDialog, false});
    table.Add("Home", {kExitDialog, false});
    table.Add("CharacterSelect", {"Home", true});
    table.Add("Play", {"CharacterSelect", true});
    table.Add("Snapshot", {"Home", true});
    table.Add("Gallery", {"Home", true});
    table.Add("Languages", {"Home", false});
    return table;
}

}  // namespace BackSceneTable

}  // namespace TuvoCore
