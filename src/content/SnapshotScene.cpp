/*
 * Fills the snapshot scene with just an empty screen named SnapshotScreen.
 */
#include "content/EmptyScreen.h"
#include "content/SceneBuilders.h"

namespace SceneBuilders {

void BuildSnapshot(Engine::Scene&) { EmptyScreen::Build("SnapshotScreen"); }

}  // namespace SceneBuilders
