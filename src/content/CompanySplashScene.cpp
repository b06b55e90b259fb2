/*
 * Gives the company splash scene a canvas and one full-size child.
 */
#include "content/EmptyScreen.h"
#include "content/SceneBuilders.h"

namespace SceneBuilders {

void BuildCompanySplash(Engine::Scene&) { EmptyScreen::Build("CompanySplashScreen"); }

}  // namespace SceneBuilders
