// Stand-ins for the services input asks: a main camera, a pointer picker over rectangles
// and an interface hit test, plus a fixture that runs a world with an input system.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"

namespace input_test {

/// A 1080 × 1920 portrait screen seeing 10.8 × 19.2 world units centred on the origin.
class FakeCamera : public eng::IMainCamera {
  public:
    eng::Vec2 ScreenToWorld(eng::Vec2 s) const override {
        return {(s.x - 540.0f) / 100.0f, (960.0f - s.y) / 100.0f};
    }
    eng::Vec2 WorldToScreen(eng::Vec3 w) const override {
        return {w.x * 100.0f + 540.0f, 960.0f - w.y * 100.0f};
    }
    eng::Vec2 ScreenSize() const override { return {1080.0f, 1920.0f}; }
};

/// Objects as world rectangles, the first added on top. Like the physics world, it never
/// reports an object that has been destroyed, and it honours the layer mask.
class FakePicker : public eng::IPointerPicker {
  public:
    void Add(eng::GameObject* object, eng::Rect area) { areas_.push_back({object, area}); }
    std::vector<eng::GameObject*> PickAt(eng::Vec2 p, uint32_t mask) const override {
        std::vector<eng::GameObject*> hits;
        for (const auto& [object, area] : areas_)
            if (eng::GameObject* g = object.get();
                g && area.Contains(p) && (mask & (1u << g->layer())))
                hits.push_back(g);
        return hits;
    }

  private:
    std::vector<std::pair<eng::Ref<eng::GameObject>, eng::Rect>> areas_;
};

/// The interface covers the top `barHeight` pixels of the screen.
class FakeInterface : public eng::IInterfaceHitTest {
  public:
    float barHeight = 200.0f;
    bool IsOverInterface(eng::Vec2 s) const override { return s.y < barHeight; }
};

class InputFixture : public ::testing::Test {
  protected:
    void Frame(const std::vector<eng::InputEvent>& events = {}) {
        for (const eng::InputEvent& e : events) system.Push(e);
        world.Frame(1.0f / 60.0f);
    }
    const eng::Input& input() const { return eng::Input::Of(world); }

    eng::World world;
    eng::InputSystem& system = eng::InputSystem::Install(world);
};

inline eng::InputEvent Down(float x, float y, int id = 0) {
    return eng::InputEvent::PointerDown(id, {x, y});
}
inline eng::InputEvent Move(float x, float y, int id = 0) {
    return eng::InputEvent::PointerMove(id, {x, y});
}
inline eng::InputEvent Up(float x, float y, int id = 0) {
    return eng::InputEvent::PointerUp(id, {x, y});
}

}  // namespace input_test
