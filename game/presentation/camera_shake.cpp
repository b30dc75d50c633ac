// The camera rig: screen fit, shake and settle, zoom in and out, restore.
#include "game/presentation/camera_shake.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_shape.h"

namespace pondra {
namespace {

/// Closer than this to its target the rig snaps there and the zoom ends.
constexpr float kZoomArrival = 0.03f;
/// Share of the remaining distance the rig keeps each frame while zooming in.
constexpr float kZoomInKeep = 0.85f;
/// Share of its distance from the origin the rig keeps each frame while zooming out.
constexpr float kZoomOutKeep = 0.9f;
constexpr float kZoomInSizePerSecond = 1.5f;
constexpr float kZoomOutSizePerSecond = 2.0f;
/// Each frame after a shake the cameras go this share of the way back to rest.
constexpr float kSettleFactor = 0.5f;

}  // namespace

void CameraShake::Reflect(eng::TypeBuilder<CameraShake>& t) {
    using Self = CameraShake;
    t.Field("cams", &Self::cams)
        .Field("defaultSize", &Self::defaultSize)
        .Field("dragToStamp", &Self::dragToStamp)
        .Field("waterCam", &Self::waterCam)
        .Method("SetSize", &Self::SetSize)
        .Method("Restore", &Self::Restore)
        .Method("ZoomIn", &Self::ZoomIn)
        .Method("ZoomOut", &Self::ZoomOut)
        .Method("Shake", &Self::Shake);
}

// ----- Screen fit -------------------------------------------------------------------------

float CameraShake::SizeForAspect(float aspect) {
    const std::string_view bucket = eng::ScreenShapeBucket(aspect);
    if (bucket == "9:20") return 6.4f;
    if (bucket == "9:19") return 6.2f;
    if (bucket == "9:18") return 5.7f;
    if (bucket == "9:16") return 5.0f;
    return 6.0f;  // "3:4": tablets and other wide screens
}

float CameraShake::ScreenAspect() const {
    // Every camera draws on the same screen; the rig's own may not be enabled yet while the
    // scene is being woken, so any of them (or the screen itself) tells the shape.
    if (eng::Camera* main = eng::Camera::Main(world())) return main->aspect();
    for (const auto& cam : cams)
        if (cam)
            if (auto* camera = cam->GetComponent<eng::Camera>()) return camera->aspect();
    eng::Vec2 screen = eng::Camera::FallbackScreenSize();
    if (auto* render = world().GetSystem<eng::RenderSystem>()) screen = render->ScreenSize();
    return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

void CameraShake::SetSize() {
    const float aspect = ScreenAspect();
    eng::LogInfo("aspect ", aspect);
    eng::LogInfo(eng::ScreenShapeBucket(aspect));
    defaultSize = SizeForAspect(aspect);
}

// ----- Lifecycle --------------------------------------------------------------------------

void CameraShake::Awake() {
    Instance = this;
    _transform = &transform();
    SetSize();
}

void CameraShake::Start() {
    cameraMain = eng::Camera::Main(world());
    CollectCameras();
    if (!cams.empty() && cams[0]) defaultPos = cams[0]->transform().localPosition();
}

void CameraShake::Update() {
    ShakeScreen();
}

void CameraShake::CollectCameras() {
    cameras.clear();
    for (const auto& cam : cams)
        cameras.emplace_back(cam ? cam->GetComponent<eng::Camera>() : nullptr);
}

float CameraShake::ReferenceSize() const {
    return !cameras.empty() && cameras[0] ? cameras[0]->orthographicSize : defaultSize;
}

void CameraShake::SetAllSizes(float size) {
    if (cameras.size() != cams.size()) CollectCameras();
    for (const auto& camera : cameras)
        if (camera) camera->orthographicSize = size;
}

// ----- Shake ------------------------------------------------------------------------------

void CameraShake::Shake(float power, float timer) {
    shakePower = power;
    shakeTimer = timer;
}

eng::Vec3 CameraShake::RandomInsideUnitSphere() {
    eng::Random& random = world().random();
    for (;;) {
        const eng::Vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                          random.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

void CameraShake::ShakeScreen() {
    if (cams.empty()) return;
    if (shakeTimer >= 0.0f) {
        const eng::Vec3 offset = RandomInsideUnitSphere();
        for (const auto& cam : cams) {
            if (!cam) continue;
            eng::Vec3 at = cam->transform().position();
            at.x += offset.x * shakePower;
            at.y += offset.y * shakePower;
            cam->transform().SetPosition(at);
        }
        shakeTimer -= world().time().deltaTime;
        return;
    }
    if (!cams[0] || cams[0]->transform().localPosition().x == 0.0f) return;
    for (const auto& cam : cams) {
        if (!cam) continue;
        eng::Transform& t = cam->transform();
        t.SetLocalPosition(eng::Vec3::Lerp(t.localPosition(), defaultPos, kSettleFactor));
    }
}

// ----- Zoom -------------------------------------------------------------------------------

void CameraShake::StopZooms() {
    for (eng::SequenceId id : zooms_) StopSequence(id);
    zooms_.clear();
}

void CameraShake::ZoomIn(eng::Vec3 position, float size) {
    // Two zooms would pull the rig in opposite directions for ever: the newest one wins.
    StopZooms();
    zooms_.push_back(StartSequence(ZoomInRoutine(position, size)));
}

void CameraShake::ZoomOut() {
    StopZooms();
    zooms_.push_back(StartSequence(ZoomOutRoutine()));
}

eng::Sequence CameraShake::ZoomInRoutine(eng::Vec3 target, float size) {
    if (cameras.size() != cams.size()) CollectCameras();
    if (cameras.empty() || !cameras[0]) co_return;
    defaultSize = cameras[0]->orthographicSize;
    eng::Transform& rig = transform();
    while (cameras[0]) {
        const float current = cameras[0]->orthographicSize;
        const eng::Vec3 at = rig.position();
        if (current <= size && eng::Vec3::Distance(at, target) < kZoomArrival) {
            rig.SetPosition(target);
            co_return;
        }
        rig.SetPosition(target + (at - target) * kZoomInKeep);
        if (current > size) {
            const float step = kZoomInSizePerSecond * world().time().deltaTime;
            for (const auto& camera : cameras)
                if (camera) camera->orthographicSize -= step;
        }
        co_await eng::NextFrame();
    }
}

eng::Sequence CameraShake::ZoomOutRoutine() {
    if (cameras.size() != cams.size()) CollectCameras();
    if (cameras.empty() || !cameras[0]) co_return;
    eng::Transform& rig = transform();
    while (cameras[0]) {
        const float current = cameras[0]->orthographicSize;
        const eng::Vec3 at = rig.position();
        if (current >= defaultSize && at.Length() < kZoomArrival) {
            rig.SetPosition({});
            SetAllSizes(defaultSize);
            co_return;
        }
        rig.SetPosition(at * kZoomOutKeep);
        if (current < defaultSize) {
            const float step = kZoomOutSizePerSecond * world().time().deltaTime;
            for (const auto& camera : cameras)
                if (camera) camera->orthographicSize += step;
        }
        co_await eng::NextFrame();
    }
}

void CameraShake::Restore() {
    StopZooms();
    transform().SetPosition({});
    SetAllSizes(defaultSize);
}

}  // namespace pondra
