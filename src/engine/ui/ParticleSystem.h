#pragma once
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/raster/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

// One live particle, in world space (screen pixels).
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float size = 10;
    Color color;
    Color startColor;
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
    float age = 0;
    float lifetime = 1;
};

// An emitter of small tinted sprites (sparkles). It emits at its object's position while it
// plays, and moves its particles with the frame's game time. Random values come from its own
// small generator, seeded by `seed` or by the engine's one generator, so a run with the same
// seed and steps gives the same particles.
class ParticleSystem : public Component {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    SpritePtr sprite;         // none = a plain square
    float emissionRate = 20;  // particles per second
    int burstCount = 0;       // particles emitted at once when play starts
    int maxParticles = 200;
    bool looping = true;
    float duration = 1;  // seconds of emission when not looping
    bool playOnAwake = false;
    float minLifetime = 0.5f, maxLifetime = 1.f;
    float minSpeed = 50, maxSpeed = 150;  // in the emitter's units per second
    float minSize = 8, maxSize = 16;      // in the emitter's units
    Color minColor = Color::White(), maxColor = Color::White();
    float direction = 90;   // degrees, 90 = up
    float spread = 360;     // degrees around the direction
    float shapeRadius = 0;  // particles start within this distance of the emitter
    float gravity = 0;      // downward acceleration, emitter units per second squared
    float maxAngularVelocity = 0;
    bool fadeOut = true;  // alpha runs down to nothing over the lifetime
    uint32_t seed = 0;    // 0: drawn from Engine::Random when play first starts

    void Play();
    void Pause();
    // Stops emitting; with `clear` the live particles go at once, else they live out.
    void Stop(bool clear = true);
    void Clear();
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    void Simulate(float dt);
    // Every active emitter, once a frame.
    static void StepAll();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float Random01();
    float Range(float a, float b) { return a + (b - a) * Random01(); }
    void EmitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    float emitTime_ = 0;
    float emitDebt_ = 0;
    uint32_t rng_ = 1;
    bool seeded_ = false;
};

}  // namespace Engine
