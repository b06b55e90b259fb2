/*
 * Gives preference tests a scratch home and an application identity of their own, and wipes the
 * stored values both before and after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"

// Stored preferences of a scratch home, empty at the start of each test.
class StoredPrefsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::AppPaths::SetIdentity("Tuvo Test", "Prefs Test");
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        Engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        Engine::PlayerPrefs::DeleteAll();
        Engine::AppPaths::SetIdentity("", "");
        Engine::Log::SetQuiet(false);
        EngineFixture::TearDown();
    }
    // Built before SetUp and destroyed after TearDown, so it still exists during the final
    // DeleteAll.
    TestSupport::TempHome home;
};
