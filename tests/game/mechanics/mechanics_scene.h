// A small level for the cutting, counting, gesture and rope mechanics: the tap world (input,
// physics, a camera of 100 screen pixels per world unit, a recording level root) with every
// mechanics family registered, sliceable shapes, strokes, a second finger, the phone's
// acceleration, and a silent sound device that lists what was played.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/clock.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/slicing/sliceable.h"
#include "engine/slicing/slicing_components.h"
#include "engine/store/memory_store.h"
#include "game/core/pref_info.h"
#include "game/presentation/presentation_components.h"
#include "tap_fixture.h"
#include "tests/game/silent_sounds.h"

namespace mech_test {

class MechanicsScene : public tap_test::TapWorld {
  protected:
    MechanicsScene() {
        eng::RegisterSlicingComponents();
        pondra::RegisterPresentationComponents();
        pondra::RegisterMechanicsComponents();
        pondra::PrefInfo::Bind(&store, &clock);
    }
    ~MechanicsScene() override { pondra::PrefInfo::Bind(nullptr, nullptr); }

    /// A sliceable polygon (points around its position, world units) with a body of `type`
    /// whose mass is its area × `density`, tagged `tag`.
    eng::GameObject* Shape(const std::string& name, eng::Vec2 at, std::vector<eng::Vec2> points,
                           eng::BodyType2D type = eng::BodyType2D::Static,
                           const std::string& tag = "Block", float density = 1.0f) {
        eng::GameObject* go = Object(name, at);
        go->SetTag(tag);
        auto* body = go->AddComponent<eng::Rigidbody2D>();
        body->SetBodyType(type);
        body->SetUseAutoMass(true);
        auto* collider = go->AddComponent<eng::PolygonCollider2D>();
        collider->SetPoints(points);
        collider->SetDensity(density);
        auto* sliceable = go->AddComponent<eng::Sliceable>();
        sliceable->outline = eng::SliceOutline::Points;
        sliceable->points = std::move(points);
        sliceable->density = density;
        return go;
    }
    static std::vector<eng::Vec2> Rectangle(float width, float height) {
        float w = width * 0.5f, h = height * 0.5f;
        return {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
    }

    /// Press at `a`, move to `b` over `moves` frames, release there.
    void Stroke(eng::Vec2 a, eng::Vec2 b, int moves = 4) {
        Press(a);
        for (int i = 1; i <= moves; ++i)
            MoveTo(a + (b - a) * (static_cast<float>(i) / static_cast<float>(moves)));
        Release(b);
    }

    /// Pointer events of finger `id` at world points, for Frame({...}).
    static eng::InputEvent Down(int id, eng::Vec2 w) {
        return eng::InputEvent::PointerDown(id, Screen(w));
    }
    static eng::InputEvent Move(int id, eng::Vec2 w) {
        return eng::InputEvent::PointerMove(id, Screen(w));
    }
    static eng::InputEvent Up(int id, eng::Vec2 w) {
        return eng::InputEvent::PointerUp(id, Screen(w));
    }
    /// The phone's sideways acceleration this frame (g), upright otherwise.
    void Tilt(float x) { Frame({eng::InputEvent::Acceleration({x, -1.0f, 0.0f})}); }

    /// The sound manager over a silent device that knows `clips` and an appear clip.
    void InstallSounds(std::initializer_list<std::pair<pondra::SFX, const char*>> clips) {
        backend = level_world::InstallSilentSounds(world, clips, "appear");
    }
    /// How many times `clip` was played.
    int Plays(const std::string& clip) const {
        int n = 0;
        if (backend)
            for (const auto& play : backend->plays()) n += play.clip == clip ? 1 : 0;
        return n;
    }

    eng::MemoryStore store;
    eng::ManualClock clock;
    eng::NullAudioBackend* backend = nullptr;
};

}  // namespace mech_test
