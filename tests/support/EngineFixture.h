#pragma once
#include <gtest/gtest.h>

#include <optional>

#include "core/GameSession.h"
#include "engine/app/EngineContext.h"

// Every test runs in an engine context of its own, with the game's run state (GameSession): it
// starts with an empty engine, and nothing of it is left for the next test.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { context_.emplace(TuvoCore::GameSession::AddTo); }
    void TearDown() override { context_.reset(); }
    // A new start of the game within the test: a fresh context, set up as the fixture sets up
    // its engine.
    void RestartEngine() {
        context_.reset();
        context_.emplace(TuvoCore::GameSession::AddTo);
        EngineStarted();
    }
    // What a fixture sets in the engine at each start (a fixture calls it from its SetUp).
    virtual void EngineStarted() {}

private:
    std::optional<Engine::EngineContext> context_;
};
