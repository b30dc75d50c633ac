// Particles for effects (confetti on a win, dust, sparks): bursts and a steady emission rate
// from a cone or a circle, each particle with a lifetime, speed, size and colour that change
// over its life. Its random numbers come from a generator seeded by the world's, so a run
// with the same seed shows the same particles.
#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

/// A value drawn uniformly between two bounds; authored as a number or [min, max].
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    constexpr bool operator==(const FloatRange&) const = default;
    float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle
    int count = 10;
    constexpr bool operator==(const ParticleBurst&) const = default;
};

/// Cone: from a line across the object's up direction, within `shapeAngle` of up.
/// Circle: from inside a circle of `shapeRadius`, moving away from its centre.
enum class ParticleShape { Cone, Circle };
enum class ParticleSpace { World, Local };

template <>
struct FieldCodec<FloatRange> {
    static constexpr const char* kKind = "range";
    static bool Read(const Json& j, FloatRange& out, LoadContext& ctx);
    static Json Write(const FloatRange& v) {
        return v.min == v.max ? Json(v.min) : Json::array({v.min, v.max});
    }
    static void Remap(FloatRange&, const RemapTable&) {}
};

template <>
struct FieldCodec<ParticleBurst> {
    static constexpr const char* kKind = "burst";
    static bool Read(const Json& j, ParticleBurst& out, LoadContext& ctx);
    static Json Write(const ParticleBurst& v) { return {{"time", v.time}, {"count", v.count}}; }
    static void Remap(ParticleBurst&, const RemapTable&) {}
};

class ParticleSystem : public Renderer {
  public:
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;
    /// Runs on real time, so effects keep moving while the game is paused.
    bool useUnscaledTime = false;
    int maxParticles = 500;

    FloatRange startLifetime{1.0f, 1.0f};
    FloatRange startSpeed{2.0f, 2.0f};
    FloatRange startSize{0.2f, 0.2f};
    FloatRange startRotation{0.0f, 0.0f};    // degrees
    FloatRange angularVelocity{0.0f, 0.0f};  // degrees per second
    Color startColor = Color::White();
    /// Acceleration in world units per second squared (e.g. [0, -9.81]).
    Vec2 gravity{0.0f, 0.0f};

    float emissionRate = 10.0f;  // particles per second while playing
    std::vector<ParticleBurst> bursts;

    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;  // cone half-angle, degrees
    float shapeRadius = 0.0f;
    ParticleSpace simulationSpace = ParticleSpace::World;

    /// Multipliers over life, keys spread evenly from birth to death (empty: constant).
    std::vector<float> sizeOverLifetime;
    std::vector<Color> colorOverLifetime;

    /// Null draws soft round dots.
    SpritePtr sprite;

    static void Reflect(TypeBuilder<ParticleSystem>& t);

    void Play();
    /// Stops emitting; particles already out live their lives.
    void Stop();
    /// Removes every particle now.
    void Clear();
    /// Emits `count` particles at once (whether playing or not).
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    /// Playing or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    struct Particle {
        Vec2 position;  // in the simulation space
        Vec2 velocity;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        float size = 1.0f;
        float lifetime = 1.0f;
        float age = 0.0f;
        Color color;
    };
    const std::vector<Particle>& particles() const { return particles_; }
    /// Advances the simulation (Update calls it with the frame time).
    void Simulate(float dt);

    void Draw(RenderContext& context) override;
    bool GetWorldBounds(Rect& bounds) const override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    void EmitOne();
    float SizeAt(float lifeFraction) const;
    Color ColorAt(float lifeFraction) const;

    Random random_;
    std::vector<Particle> particles_;
    std::vector<bool> burstFired_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::ParticleShape, "Cone", "Circle");
ENG_ENUM_NAMES(eng::ParticleSpace, "World", "Local");
