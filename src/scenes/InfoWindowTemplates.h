#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The small windows opened from the parents' menu and by any caller that needs a message:
// the privacy policy, the terms of use, the sign-in form and the titled message.
namespace InfoWindowTemplates {

Engine::Prefab PrivacyPolicy();
Engine::Prefab TermsOfUse();
Engine::Prefab SignIn();
Engine::Prefab Message();

}  // namespace InfoWindowTemplates

}  // namespace TuvoCore
