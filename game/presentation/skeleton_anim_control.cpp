// Track 0 control of a character.
#include "game/presentation/skeleton_anim_control.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace pondra {

void SkeletonAnimControl::Reflect(eng::TypeBuilder<SkeletonAnimControl>& t) {
    using Self = SkeletonAnimControl;
    t.Field("anim", &Self::anim)
        .Field("isLoop", &Self::isLoop)
        .Field("time", &Self::time)
        .Method("SetLoop", &Self::SetLoop)
        .Method("ChangeAnim", &Self::ChangeAnim)
        .Method("AddAnim", &Self::AddAnim)
        .Method("ChangeTimeCount", &Self::ChangeTimeCount)
        .Method("SerialAnimation", &Self::SerialAnimation)
        .Method("FixTimeScale", &Self::FixTimeScale)
        .Method("FlipAnim", &Self::FlipAnim);
}

// Looks the component up on first need and tries again while none is found, so calls made before
// Start work too. The result can be null, and callers check it.
eng::SkeletonAnimation* SkeletonAnimControl::Anim() {
    if (!anim) anim = GetComponent<eng::SkeletonAnimation>();
    return anim.get();
}

void SkeletonAnimControl::Start() {
    if (auto* a = Anim()) a->Initialize();
}

void SkeletonAnimControl::ChangeAnim(const std::string& name) {
    if (auto* a = Anim()) a->SetAnimation(0, name, isLoop);
}

void SkeletonAnimControl::AddAnim(const std::string& name) {
    if (auto* a = Anim()) a->AddAnimation(0, name, isLoop, 0.0f);
}

void SkeletonAnimControl::SerialAnimation(const std::string& name) {
    // A later request replaces one still counting down.
    serial_.reset();
    // With time at 2 the name is parked for Update to set; at 0 or below it is set now.
    if (time > 0.0f) {
        serial_ = name;
        return;
    }
    ChangeAnim(name);
}

void SkeletonAnimControl::Update() {
    if (!serial_) return;
    // Time runs down only while a name is waiting. From 0.05 with frames of 0.02 it goes 0.03,
    // 0.01, -0.01, and the third frame switches. It then stays spent, so later requests switch at
    // once until time is set again.
    if (time > 0.0f) time -= world().time().deltaTime;
    if (time > 0.0f) return;
    // Taken out and cleared first, so the switch happens once and not on every later frame.
    std::string name = std::move(*serial_);
    serial_.reset();
    ChangeAnim(name);
}

void SkeletonAnimControl::FixTimeScale(float scale) {
    if (auto* a = Anim()) a->timeScale = scale;
}

void SkeletonAnimControl::FlipAnim() {
    eng::SkeletonAnimation* a = Anim();
    // The skeleton may sit on another object, and then that one is mirrored. A second flip
    // restores x, but z stays 0.
    eng::Transform& t = a ? a->transform() : transform();
    eng::Vec3 s = t.localScale();
    t.SetLocalScale({-s.x, s.y, 0.0f});
}

}  // namespace pondra
