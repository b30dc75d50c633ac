// Orthographic camera: conversions between screen pixels, viewport and world units, and the
// main camera published to other modules.
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace eng {
namespace {
// The static is built on the first call and handed out by reference, so SetFallbackScreenSize
// writes the very value that FallbackScreenSize and ScreenSize read.
Vec2& Fallback() {
    static Vec2 size{static_cast<float>(RenderBackend::kDefaultOffscreenWidth),
                     static_cast<float>(RenderBackend::kDefaultOffscreenHeight)};
    return size;
}
}  // namespace

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("isMain", &Camera::isMain);
}

bool Camera::IsMainCamera() const {
    return isMain || gameObject().CompareTag("MainCamera");
}

Camera* Camera::Main(const World& world) {
    // The current service provider is asked first, so the camera that took the role last wins over
    // other marked ones. The cast also covers a provider that is not a Camera, and the scan below
    // then decides.
    if (auto* service = world.GetService<IMainCamera>())
        if (auto* camera = dynamic_cast<Camera*>(service);
            camera && camera->isActiveAndEnabled() && camera->IsMainCamera())
            return camera;
    for (GameObject* root : world.roots()) {
        if (root->isPrototype()) continue;
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c->isActiveAndEnabled() && c->IsMainCamera()) return c;
    }
    return nullptr;
}

void Camera::SetFallbackScreenSize(Vec2 size) {
    // A size with a zero or negative side is ignored and the previous one stays, which keeps
    // divisions by the fallback size valid.
    if (size.x > 0.0f && size.y > 0.0f) Fallback() = size;
}
Vec2 Camera::FallbackScreenSize() {
    return Fallback();
}

Vec2 Camera::ScreenSize() const {
    if (auto* system = world().GetSystem<RenderSystem>()) return system->ScreenSize();
    return Fallback();
}

float Camera::aspect() const {
    Vec2 s = ScreenSize();
    return s.y > 0.0f ? s.x / s.y : 1.0f;
}

float Camera::PixelsPerUnit() const {
    // The floor keeps the division finite for a zero or negative size. With a 720 pixel high
    // screen and size 5, the result is 720 / 10 = 72 pixels per unit.
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return ScreenSize().y / (2.0f * size);
}

Affine2 Camera::WorldToScreenMatrix() const {
    Vec2 screen = ScreenSize();
    float ppu = PixelsPerUnit();
    Affine2 view =
        Affine2::Trs(transform().position().xy(), transform().rotation(), {1.0f, 1.0f}).Inverse();
    // The negative scale turns world y-up into screen y-down, and the offset puts the camera's
    // position at the screen centre. On 1280x720 at 72 pixels per unit, an unrotated camera at the
    // origin maps (1, 1) to (712, 288).
    Affine2 toPixels{ppu, 0.0f, 0.0f, -ppu, screen.x * 0.5f, screen.y * 0.5f};
    // The view applies first, so rotation happens around the camera before pixels are scaled.
    return toPixels * view;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return WorldToScreenMatrix().Apply(world.xy());
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return WorldToScreenMatrix().Inverse().Apply(screen);
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    Vec2 s = ScreenSize();
    // Viewport y runs upward and screen y downward, hence the flip: on a 720 pixel high screen,
    // viewport y 0.25 is pixel row 540.
    return ScreenToWorld({viewport.x * s.x, (1.0f - viewport.y) * s.y});
}

Vec2 Camera::WorldToViewport(Vec3 world) const {
    Vec2 s = ScreenSize();
    Vec2 p = WorldToScreen(world);
    return {p.x / s.x, 1.0f - p.y / s.y};
}

Rect Camera::ViewRect() const {
    Vec2 s = ScreenSize();
    Affine2 toWorld = WorldToScreenMatrix().Inverse();
    // Four corners are needed because under rotation any of them can be the extreme one. A 10 by
    // 10 view turned 45 degrees gives a box about 14.1 on a side.
    Vec2 corners[4] = {toWorld.Apply({0, 0}), toWorld.Apply({s.x, 0}), toWorld.Apply({0, s.y}),
                       toWorld.Apply(s)};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Camera::OnEnable() {
    markedMain_ = IsMainCamera();
    if (markedMain_) Publish();
}

void Camera::RefreshMainRole() {
    if (!isActiveAndEnabled()) return;
    const bool main = IsMainCamera();
    // Acting on a change alone keeps two marked cameras from taking the role from each other every
    // frame.
    if (main == markedMain_) return;
    markedMain_ = main;
    if (main)
        Publish();
    else
        Withdraw();
}
void Camera::OnDisable() {
    Withdraw();
}
void Camera::OnDestroy() {
    Withdraw();
}

void Camera::Publish() {
    world().ProvideService<IMainCamera>(this);
    published_ = true;
}

void Camera::Withdraw() {
    // OnDisable and OnDestroy both come here; the flag makes the second call do nothing. It is
    // cleared before the role is handed on.
    if (!published_) return;
    published_ = false;
    world().WithdrawService<IMainCamera>(this);
    // Hand the role to another main camera that is still drawing, if there is one.
    for (GameObject* root : world().roots()) {
        if (root->isPrototype()) continue;
        // This camera is excluded explicitly, since it may still count as active and marked when
        // the role is cleared by a callback.
        for (Camera* c : root->GetComponentsInChildren<Camera>())
            if (c != this && c->isActiveAndEnabled() && c->IsMainCamera()) return c->Publish();
    }
}

}  // namespace eng
