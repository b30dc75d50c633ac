// The camera rig of the game scene: fits the view to the screen shape, shakes the rig's
// cameras, zooms onto a point and back, and restores the default view.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"
#include "engine/render/camera.h"

namespace pondra {

class CameraShake : public eng::Component {
  public:
    /// The rig created last.
    static inline eng::Ref<CameraShake> Instance;

    /// The camera objects of the rig; the first is the reference camera.
    std::vector<eng::Ref<eng::GameObject>> cams;
    /// The orthographic size for this screen shape; a zoom-in replaces it with the size in
    /// force when it starts, so zooming out returns there.
    float defaultSize = 5.0f;
    // Scene objects the rig carries for others; it does not drive them.
    eng::Ref<eng::GameObject> dragToStamp;
    eng::Ref<eng::GameObject> waterCam;

    // Runtime.
    eng::Transform* _transform = nullptr;
    std::vector<eng::Ref<eng::Camera>> cameras;
    eng::Ref<eng::Camera> cameraMain;
    float shakeTimer = -1.0f;
    float shakePower = 0.0f;
    eng::Vec3 defaultPos{};

    /// The view size that fits an aspect (width / height), by screen-shape bucket.
    static float SizeForAspect(float aspect);
    /// Chooses defaultSize from the main camera's aspect, logging the aspect and the bucket.
    void SetSize();
    /// Stops zooming, puts the rig at the origin and every camera at defaultSize.
    void Restore();
    /// Zooms the view onto `position` until the size is at most `size`.
    void ZoomIn(eng::Vec3 position, float size);
    /// Back to the origin and defaultSize.
    void ZoomOut();
    /// Starts (or restarts) a shake of `shakePower` units per frame for `shakeTimer` seconds.
    void Shake(float shakePower, float shakeTimer);
    bool isShaking() const { return shakeTimer > 0.0f; }
    /// One frame of shaking, or of settling back to rest once the shake is over.
    void ShakeScreen();

    static void Reflect(eng::TypeBuilder<CameraShake>& t);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void CollectCameras();
    float ScreenAspect() const;
    float ReferenceSize() const;
    void SetAllSizes(float size);
    void StopZooms();
    eng::Sequence ZoomInRoutine(eng::Vec3 position, float size);
    eng::Sequence ZoomOutRoutine();
    eng::Vec3 RandomInsideUnitSphere();

    std::vector<eng::SequenceId> zooms_;
};

}  // namespace pondra
