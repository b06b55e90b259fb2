/*
 * Emits small particles and ages them until they expire. An enabled emitter sits in the shared
 * Live() registry, and StepAll passes the frame's delta to Simulate for each active one. Simulate
 * moves and fades the particles, drops the dead ones, then emits what the elapsed time has earned.
 * Play must come first for timed emission, while Emit works at any time. All random draws come
 * from one generator per emitter, so their order determines the result.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/base/StateSlot.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiStates.h"
#include "engine/ui/UiSystems.h"

namespace Engine {
namespace {
StateSlot<ComponentRegistry<ParticleSystem>> slot{"ParticleSystem"};

ComponentRegistry<ParticleSystem>& Live() { return slot.Get(); }
constexpr float kDegToRad = Mathf::kPi / 180.f;
}  // namespace

std::unique_ptr<OwnedState> UiStates::NewParticleSystems() { return slot.Fill(); }

ParticleSystem::ParticleSystem() {
    wantsUpdate = false;
    UiSystems::MarkUsed();
}

ParticleSystem::~ParticleSystem() { Live().Remove(this); }

// xorshift32: the same sequence on every compiler, unlike the standard distributions.
float ParticleSystem::Random01() {
    // The state must not be zero: shifts and xors would keep it zero for good.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result can reach 0 but not 1.
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Play() {
    // Resuming keeps the timer and the emission debt and fires no second burst.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (playing_) return;
    playing_ = true;
    emitTime_ = 0;
    emitDebt_ = 0;
    if (!seeded_) {  // the seed is read when play first starts, after the fields are set
        // Seed 0: a seed from the engine's generator, so seeded runs replay their particles too.
        rng_ = seed ? seed : (Random::NextUInt32() | 1u);
        seeded_ = true;
    }
    Emit(burstCount);
}

void ParticleSystem::Pause() {
    if (!playing_ && particles_.empty()) return;
    paused_ = true;
    playing_ = false;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

// Particles over the cap are dropped, not queued; a count of zero or less emits nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    RectTransform* t = transform();
    const Vector3 origin = t->position();
    const Vector3 s = t->lossyScale();
    const float scale = (std::fabs(s.x) + std::fabs(s.y)) / 2;
    Particle p;
    // Direction 90 with spread 40 gives angles from 70 to 110 degrees.
    const float a = (direction + (Random01() - 0.5f) * spread) * kDegToRad;
    const float speed = Range(minSpeed, maxSpeed) * scale;
    p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
    // The square root spreads points evenly over the disc's area; without it they would crowd the
    // centre.
    const float r = shapeRadius * scale * std::sqrt(Random01());
    const float b = Random01() * 2 * Mathf::kPi;
    p.position = {origin.x + std::cos(b) * r, origin.y + std::sin(b) * r};
    p.size = Range(minSize, maxSize) * scale;
    p.startColor = p.color = Color::Lerp(minColor, maxColor, Random01());
    p.rotation = Random01() * 360;
    p.angularVelocity = (Random01() * 2 - 1) * maxAngularVelocity;
    p.lifetime = std::max(0.01f, Range(minLifetime, maxLifetime));
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt <= 0) return;
    const Vector3 s = transform()->lossyScale();
    const float g = gravity * (std::fabs(s.x) + std::fabs(s.y)) / 2;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= g * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        p.color = p.startColor;
        if (fadeOut) p.color.a = p.startColor.a * std::max(0.f, 1 - p.age / p.lifetime);
    }
    // Dead particles go before emission, so their places under the cap are free in the same step.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    if (!playing_) return;
    emitTime_ += dt;
    if (!looping && emitTime_ >= duration) {
        playing_ = false;
        return;
    }
    // The fraction carries over: at 20 per second and 0.02 s steps, each adds 0.4, so the third
    // reaches 1.2, emits one and keeps 0.2.
    emitDebt_ += emissionRate * dt;
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= due;
    Emit(due);
}

void ParticleSystem::StepAll() {
    const float dt = Time::deltaTime();
    for (ParticleSystem* p : Live().Snapshot())
        if (p->isActiveAndEnabled()) p->Simulate(dt);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { Live().Add(this); }

// A hidden emitter stops and forgets its particles, as a switched-off sparkle should.
void ParticleSystem::OnDisable() {
    Live().Remove(this);
    Stop(true);
}

}  // namespace Engine
