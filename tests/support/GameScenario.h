#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/os/AndroidBridge.h"
#include "support/HeadlessApp.h"

// Shared steps of the whole-game scenarios.
namespace GameScenario {

// Boots the game headless, lets the start-up make its services, then opens `scene`.
::testing::AssertionResult BootInto(TestSupport::HeadlessApp& app, const std::string& scene, int width = 1080,
                                    int height = 1920);

// The game's identity and empty preferences, with the language chosen as `country` and the
// system-language number (none chosen when `country` is empty), stored as the chooser stores it.
void FreshPrefsInLanguage(const char* country, int systemLanguage);

// A desktop where only web pages have a handler and gtk-launch exists; every launch is kept
// in `launches`.
Engine::AndroidSystemRunner BrowserOnlyDesktop(std::vector<std::vector<std::string>>* launches);

}  // namespace GameScenario
