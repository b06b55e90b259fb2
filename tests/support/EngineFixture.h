#pragma once
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

// Every test starts and ends with an empty engine.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::Runtime::Shutdown(); }
    void TearDown() override { Engine::Runtime::Shutdown(); }
};
