#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The parents' menu: a title, a close button and a scroll view with the about block and the
// settings, sign-in, rate, privacy-policy and terms-of-use buttons.
namespace ForParentsTemplate {

Engine::Prefab Template();

}  // namespace ForParentsTemplate

}  // namespace TuvoCore
