#include "content/BackSceneTable.h"

namespace BackSceneTable {

// The back key is handled with the window manager; its scene rows come with it.
TuvoCore::Name_Back_Scene Rows() { return {}; }

}  // namespace BackSceneTable
