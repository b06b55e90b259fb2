/*
 * Steps particle emitters frame by frame and checks their counts, states and positions through
 * play, pause, stop and hiding. Emitter sets up one new particle a frame with a life of half a
 * second, so the expected counts follow from the number of frames stepped.
 */
#include "engine/ui/ParticleSystem.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/UiDrawOrder.h"

using namespace Engine;

namespace {
class ParticleSystemTest : public UiTestFixture {
protected:
    ParticleSystem* Emitter(uint32_t seed = 7) {
        RectTransform* t = Box("glitter", canvasObject, {10, 10}, {300, 400}, {0, 0});
        auto* p = t->gameObject()->AddComponent<ParticleSystem>();
        p->emissionRate = 60;  // one a frame
        // Equal bounds take the randomness out of the lifetime, which makes the counts exact.
        p->minLifetime = p->maxLifetime = 0.5f;
        p->seed = seed;
        return p;
    }
};
}  // namespace

TEST_F(ParticleSystemTest, PlayPauseAndStopDriveEmission) {
    ParticleSystem* p = Emitter();
    EXPECT_TRUE(p->isStopped());
    p->Play();
    Runtime::StepFrames(10);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 10);
    p->Pause();
    // Copied by value, so the check below compares the old position with the one after ten more
    // frames.
    const Vector2 frozen = p->particles().front().position;
    Runtime::StepFrames(10);
    EXPECT_TRUE(p->isPaused());
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 10);
    EXPECT_EQ(p->particles().front().position, frozen);
    p->Play();  // resumes
    // The 10 kept particles and 40 new ones make 50, of which the oldest 20 have run out.
    Runtime::StepFrames(40);
    EXPECT_EQ(p->particleCount(), 30);  // half a second of life at one a frame
    p->Stop();
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_TRUE(p->isStopped());
}

TEST_F(ParticleSystemTest, StopWithoutClearLetsParticlesLiveOut) {
    ParticleSystem* p = Emitter();
    p->Play();
    Runtime::StepFrames(10);
    p->Stop(false);
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 10);
    // 30 frames are the full half second, so even the youngest particle has expired.
    Runtime::StepFrames(30);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndGravityPullsDown) {
    ParticleSystem* a = Emitter(3);
    ParticleSystem* b = Emitter(3);
    b->gravity = 1000;
    a->Play();
    b->Play();
    Runtime::StepFrames(5);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (int i = 0; i < a->particleCount(); ++i) {
        EXPECT_FLOAT_EQ(a->particles()[i].position.x, b->particles()[i].position.x);
        // The shared seed leaves gravity as the only difference: x agrees and y is lower. The
        // small allowance covers a particle that has hardly begun to fall.
        EXPECT_LT(b->particles()[i].position.y, a->particles()[i].position.y + 1e-4f);
    }
    EXPECT_LT(a->particles().front().color.a, 1.f);  // fading with age
}

TEST_F(ParticleSystemTest, EmittersAreInTheDrawListAndStopWhenHidden) {
    ParticleSystem* p = Emitter();
    p->Play();
    Runtime::StepFrames(3);
    int found = 0;
    // Counts matches instead of stopping at the first, so an emitter listed twice would fail.
    for (const auto& item : UiDrawOrder::Collect()) found += item.component == p;
    EXPECT_EQ(found, 1);
    // No step follows before the checks, so hiding has to clear the particles at once.
    p->gameObject()->SetActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
}
