// A small world for interface tests: a 1080 × 1920 screen (one canvas unit a pixel), input,
// the event system, one canvas, and helpers to build elements and play pointer gestures.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_components.h"

namespace uitest {

inline constexpr float kFrame = 1.0f / 60.0f;

class UiWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::RegisterUiComponents();
        eng::Camera::SetFallbackScreenSize({1080.0f, 1920.0f});
        input = &eng::InputSystem::Install(world);
        events = &eng::EventSystem::Install(world);
        canvasObject = world.CreateObject("Canvas");
        canvas = canvasObject->AddComponent<eng::Canvas>();
    }

    /// An element with a box; with `image` it also has an Image that catches the pointer.
    eng::GameObject* Element(const char* name, eng::GameObject* parent, eng::Vec2 anchorMin,
                             eng::Vec2 anchorMax, eng::Vec2 pivot, eng::Vec2 position,
                             eng::Vec2 size, bool image = true) {
        eng::GameObject* go =
            world.CreateObject(name, &(parent ? parent : canvasObject)->transform());
        auto* rt = go->AddComponent<eng::RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        if (image) go->AddComponent<eng::Image>();
        return go;
    }
    /// A centred box of `size` whose centre is `centre` in screen pixels (origin top-left).
    eng::GameObject* Box(const char* name, eng::Vec2 centre, eng::Vec2 size,
                         eng::GameObject* parent = nullptr) {
        return Element(name, parent, {0, 1}, {0, 1}, {0.5f, 0.5f}, {centre.x, -centre.y}, size);
    }

    void Down(eng::Vec2 at) { Step(eng::InputEvent::PointerDown(0, at)); }
    void Move(eng::Vec2 at) { Step(eng::InputEvent::PointerMove(0, at)); }
    void Up(eng::Vec2 at) { Step(eng::InputEvent::PointerUp(0, at)); }
    void Tap(eng::Vec2 at) {
        Down(at);
        Up(at);
    }
    /// Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 6) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            Move(eng::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }

    eng::World world;
    eng::InputSystem* input = nullptr;
    eng::EventSystem* events = nullptr;
    eng::GameObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;

  private:
    void Step(eng::InputEvent e) {
        input->Push(std::move(e));
        world.Frame(kFrame);
    }
};

}  // namespace uitest
