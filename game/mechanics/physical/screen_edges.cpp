// Walls around the camera's view.
#include "game/mechanics/physical/screen_edges.h"

#include "engine/core/services.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace pondra {

// Measures the world area the main camera shows and builds box colliders that can wall it in. The
// camera position and half sizes from MainCameraView() give the edges of the view, and
// MakeEdgeCollider() puts one box at a given place.
CameraView MainCameraView(const eng::World& world) {
    CameraView view;
    const eng::Camera* camera = eng::Camera::Main(world);
    if (!camera) return view;
    view.cameraPos = camera->transform().position();
    const eng::Vec2 screen = camera->ScreenSize();
    const eng::Vec2 origin = camera->ScreenToWorld({0.0f, 0.0f});
    // Half the distance between two screen corners: a view 10 units wide gives 5.
    view.screenSize.x = eng::Vec2::Distance(origin, camera->ScreenToWorld({screen.x, 0.0f})) * 0.5f;
    view.screenSize.y = eng::Vec2::Distance(origin, camera->ScreenToWorld({0.0f, screen.y})) * 0.5f;
    return view;
}

eng::BoxCollider2D* MakeEdgeCollider(eng::GameObject& parent, const std::string& name,
                                     eng::Vec3 scale, eng::Vec3 position, bool isTrigger) {
    eng::GameObject* edge = parent.world().CreateObject(name, &parent.transform());
    // The scale is local but the position is in world space, so a scaled parent changes the box's
    // size, not its place.
    edge->transform().SetLocalScale(scale);
    edge->transform().SetPosition(position);
    // The screen does not turn with the mechanic: an aimed cannon keeps its walls upright.
    edge->transform().SetRotation(0.0f);
    auto* box = edge->AddComponent<eng::BoxCollider2D>();
    box->SetIsTrigger(isTrigger);
    return box;
}

}  // namespace pondra
