// Particle simulation and drawing.
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace eng {

// A single number sets both bounds, and Pick then returns it without using up a random number. A
// reversed pair is put in order, so [5, 2] reads as 2 to 5. On an error the output is left
// unchanged.
bool FieldCodec<FloatRange>::Read(const Json& j, FloatRange& out, LoadContext& ctx) {
    if (j.is_number()) {
        out.min = out.max = j.get<float>();
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = {j[0].get<float>(), j[1].get<float>()};
        if (out.min > out.max) std::swap(out.min, out.max);
        return true;
    }
    ctx.Error("expected a number or [min, max], found " + codec::TypeOf(j));
    return false;
}

bool FieldCodec<ParticleBurst>::Read(const Json& j, ParticleBurst& out, LoadContext& ctx) {
    // The count is required and must be an integer, so 2.5 is refused; the comma expression
    // reports the error and returns false.
    if (!j.is_object() || !j.contains("count") || !j["count"].is_number_integer())
        return ctx.Error("expected {\"time\": seconds, \"count\": n}"), false;
    // A negative count becomes 0, a burst that emits nothing. A time that is absent or not a
    // number becomes 0, the start of the cycle.
    out.count = std::max(0, j["count"].get<int>());
    out.time = j.contains("time") && j["time"].is_number() ? j["time"].get<float>() : 0.0f;
    return true;
}

// Registers the authored settings and the callable methods; running state such as the particles,
// the cycle time and the fired flags is left out.
void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
    Renderer::Reflect(t);
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sprite", &ParticleSystem::sprite)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Awake() {
    // One draw from the world's generator: same seed, same particles, and the effects do not
    // shift the random numbers the game logic sees afterwards.
    random_.Seed(world().random().NextU64());
    // Must follow the seeding. Play only sets state, and the first particles come out in a later
    // Simulate.
    if (playOnAwake) Play();
}

// Restarts the cycle from its beginning even when already playing, so every burst can fire again.
// Particles already out are kept.
void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
    burstFired_.assign(bursts.size(), false);
}

void ParticleSystem::Stop() {
    playing_ = false;
}
// Leaves the playing state alone, so a playing system goes on emitting.
void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped and no old one is replaced; nothing is drawn from
    // the generator either.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // The floor keeps the lifetime above zero, because Draw divides the age by it. The order of
    // the Pick calls decides which random number each property gets, so reordering them changes
    // the look of a given seed.
    p.lifetime = std::max(1e-3f, startLifetime.Pick(random_));
    float speed = startSpeed.Pick(random_);
    p.size = startSize.Pick(random_);
    p.rotation = startRotation.Pick(random_);
    p.angularVelocity = angularVelocity.Pick(random_);
    p.color = startColor;

    Vec2 offset, direction;
    if (shape == ParticleShape::Cone) {
        offset = {random_.Range(-shapeRadius, shapeRadius), 0.0f};
        float angle = random_.Range(-shapeAngle, shapeAngle);
        direction = Vec2::Rotate({0.0f, 1.0f}, angle);
    } else {
        float angle = random_.Range(0.0f, 360.0f);
        // The square root spreads particles evenly over the disc's area; without it they would
        // crowd the centre. A value of 0.25 gives half the radius, and the circle within that
        // radius holds a quarter of the area.
        float distance = shapeRadius * std::sqrt(random_.Value());
        direction = Vec2::Rotate({1.0f, 0.0f}, angle);
        offset = direction * distance;
    }
    // In world space the object's transform is applied once, at birth, so moving the object later
    // does not drag the particle along. In local space it is applied at drawing time instead.
    if (simulationSpace == ParticleSpace::World) {
        const Affine2& m = transform().localToWorld();
        p.position = m.Apply(offset);
        p.velocity = transform().TransformDirection(direction) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    const Time& t = world().time();
    Simulate(useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

// Existing particles are moved before new ones are emitted, so a new particle keeps age 0 and its
// starting place until the next call.
void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move what is out, dropping the dead in place so the order stays stable.
    size_t kept = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        p.age += dt;
        // A particle dies on reaching its lifetime, so those kept have a life fraction below 1.
        if (p.age >= p.lifetime) continue;
        // Velocity is updated before position, so gravity already affects the movement of this
        // same step.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        if (kept != i) particles_[kept] = p;
        ++kept;
    }
    particles_.resize(kept);

    if (!playing_) return;
    // Bursts may be edited while the system plays (a component set up in code after its
    // Awake started it): the new ones count as not yet fired this cycle.
    if (burstFired_.size() != bursts.size()) burstFired_.resize(bursts.size(), false);
    // The minimum length keeps a zero or negative duration from giving steps that make no progress
    // in the loop below.
    float cycle = duration > 1e-3f ? duration : 1e-3f;
    float remaining = dt;
    while (remaining > 0.0f && playing_) {
        // A step stops at the end of the cycle, so a frame that crosses it is split. With a
        // duration of 1, a cycle time of 0.8 and dt 0.5, the steps are 0.2 and 0.3, and the new
        // cycle stands at 0.3.
        float step = std::min(remaining, cycle - cycleTime_);
        float end = cycleTime_ + step;
        for (size_t i = 0; i < bursts.size(); ++i)
            if (!burstFired_[i] && bursts[i].time <= end) {
                burstFired_[i] = true;
                Emit(bursts[i].count);
            }
        // The debt carries fractions of a particle between frames. At 10 a second and steps of
        // 0.016 it grows by 0.16, reaches 1.12 on the seventh step, emits one and keeps 0.12.
        emissionDebt_ += emissionRate * step;
        while (emissionDebt_ >= 1.0f) {
            emissionDebt_ -= 1.0f;
            EmitOne();
        }
        cycleTime_ = end;
        remaining -= step;
        // The tolerance absorbs rounding that would leave the time a hair short of the end.
        if (cycleTime_ >= cycle - 1e-6f) {
            if (looping) {
                cycleTime_ = 0.0f;
                burstFired_.assign(bursts.size(), false);
            } else {
                // This also ends the loop, so the rest of the frame time emits nothing.
                playing_ = false;
            }
        }
    }
}

float ParticleSystem::SizeAt(float f) const {
    if (sizeOverLifetime.empty()) return 1.0f;
    if (sizeOverLifetime.size() == 1) return sizeOverLifetime[0];
    // The keys are spread evenly over life. With sizes 0, 1, 0 and f = 0.75, x is 1.5, so the
    // result lies halfway between keys 1 and 2, at 0.5.
    float x = mathf::Clamp01(f) * static_cast<float>(sizeOverLifetime.size() - 1);
    // Limiting the index to the last pair keeps i + 1 in range when f is 1.
    size_t i = std::min(static_cast<size_t>(x), sizeOverLifetime.size() - 2);
    return mathf::Lerp(sizeOverLifetime[i], sizeOverLifetime[i + 1], x - static_cast<float>(i));
}

Color ParticleSystem::ColorAt(float f) const {
    if (colorOverLifetime.empty()) return Color::White();
    if (colorOverLifetime.size() == 1) return colorOverLifetime[0];
    float x = mathf::Clamp01(f) * static_cast<float>(colorOverLifetime.size() - 1);
    size_t i = std::min(static_cast<size_t>(x), colorOverLifetime.size() - 2);
    return Color::Lerp(colorOverLifetime[i], colorOverLifetime[i + 1], x - static_cast<float>(i));
}

bool ParticleSystem::GetWorldBounds(Rect& bounds) const {
    if (particles_.empty()) return false;
    Affine2 toWorld =
        simulationSpace == ParticleSpace::Local ? transform().localToWorld() : Affine2{};
    // Starts from a real particle rather than from zero, so the world origin is not pulled into
    // the bounds.
    Vec2 lo = toWorld.Apply(particles_[0].position), hi = lo;
    float pad = 0.0f;
    for (const auto& p : particles_) {
        Vec2 w = toWorld.Apply(p.position);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        pad = std::max(pad, p.size);
    }
    bounds = {lo.x - pad, lo.y - pad, hi.x - lo.x + 2 * pad, hi.y - lo.y + 2 * pad};
    return true;
}

void ParticleSystem::Draw(RenderContext& context) {
    if (particles_.empty()) return;
    // Built on the first draw that has particles and then shared by all systems. Its own size does
    // not matter for drawing, as only the proportions of a picture are used.
    static SpritePtr dot = [] {
        ShapeDesc circle;
        circle.kind = ShapeKind::Circle;
        circle.size = {0.32f, 0.32f};
        return SpriteLibrary::Global().Shape(circle);
    }();
    const Sprite& picture = sprite ? *sprite : *dot;
    const Texture* texture = picture.GetTexture(context.backend);
    if (!texture) return;
    Vec2 spriteSize = picture.size();
    float aspect = spriteSize.y > 0.0f ? spriteSize.x / spriteSize.y : 1.0f;
    Affine2 toWorld =
        simulationSpace == ParticleSpace::Local ? transform().localToWorld() : Affine2{};
    for (const auto& p : particles_) {
        float life = p.age / p.lifetime;
        // The particle's size is the height of the picture, and the width follows from the aspect:
        // a sprite twice as wide as tall with size 0.2 is drawn 0.4 by 0.2.
        float h = p.size * SizeAt(life), w = h * aspect;
        Color c = ColorAt(life);
        Color tint{p.color.r * c.r, p.color.g * c.g, p.color.b * c.b, p.color.a * c.a};
        if (h <= 0.0f || tint.a <= 0.0f) continue;
        Affine2 place = toWorld * Affine2::Trs(p.position, p.rotation, {1.0f, 1.0f});
        // The rectangle is centred on the particle's position, so it rotates about its middle.
        context.backend.DrawQuad(context.QuadToScreen(place, {-w * 0.5f, -h * 0.5f, w, h}), texture,
                                 UvRect::Full(), tint);
    }
}

}  // namespace eng
