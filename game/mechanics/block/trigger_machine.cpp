// The weighing machine.
#include "game/mechanics/block/trigger_machine.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "game/core/sounds.h"
#include "game/mechanics/block/block.h"
#include "game/mechanics/physical/physics_tags.h"

namespace pondra {

namespace {
/// Masses are summed in floats: a load that matches up to rounding is a match.
constexpr float kWeightRounding = 1e-4f;
}  // namespace

void TriggerMachine::Reflect(eng::TypeBuilder<TriggerMachine>& t) {
    BaseLevel::Reflect(t);
    t.Field("isActive", &TriggerMachine::isActive)
        .Field("objectList", &TriggerMachine::objectList)
        .Field("lidMachine", &TriggerMachine::lidMachine)
        .Field("endLidMachine", &TriggerMachine::endLidMachine)
        .Field("endLidMachine2", &TriggerMachine::endLidMachine2)
        .Field("machineAnim", &TriggerMachine::machineAnim)
        .Field("appearSfx", &TriggerMachine::appearSfx)
        .Field("enableObj", &TriggerMachine::enableObj)
        .Field("disableObj", &TriggerMachine::disableObj)
        .Field("targetScaleEnable", &TriggerMachine::targetScaleEnable)
        .Field("groupWin", &TriggerMachine::groupWin)
        .Field("winParticle", &TriggerMachine::winParticle)
        .Field("throwSfx", &TriggerMachine::throwSfx)
        .Field("blender", &TriggerMachine::blender)
        .Field("targetEndPos", &TriggerMachine::targetEndPos)
        .Field("delta", &TriggerMachine::delta);
}

// The goal is fixed here from the masses at this moment; a mass changed later does not move it.
// Empty entries in the list are skipped.
void TriggerMachine::Start() {
    totalWeightObject = 0.0f;
    for (const eng::Ref<eng::Rigidbody2D>& body : objectList)
        if (body) totalWeightObject += body->mass();
    eng::LogDebug("Total ", totalWeightObject);
}

void TriggerMachine::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.CompareTag(tags::kBlock)) return;
    eng::Rigidbody2D* body = other.attachedRigidbody();
    // The collider may sit on a child of the object that carries the body, so the block is taken
    // from the body when there is one. A collider without a body is still taken in but adds no
    // weight.
    eng::GameObject& block = body ? body->gameObject() : other.gameObject();
    if (body) currentWeight += body->mass();
    if (isActive) {
        if (Block* b = block.GetComponent<Block>()) b->isCutable = false;
        // Both objects lose the tag, since they can differ. A kept block that leaves and enters
        // again then fails the tag test above and is not weighed twice.
        block.SetTag(tags::kUntagged);
        other.gameObject().SetTag(tags::kUntagged);
    } else {
        block.SetActive(false);
    }
    eng::LogDebug("current ", currentWeight);
    // With a total of 6 and a delta of 0.1, a load of 5.9 is enough and 5.5 is not. Blocks
    // arriving after the win are still taken in, but isWin keeps Run from starting a second time.
    if (isWin || currentWeight < totalWeightObject - delta - kWeightRounding) return;
    isWin = true;
    StartSequence(Run());
}

eng::Sequence TriggerMachine::Run() {
    eng::TweenSystem& tweens = eng::Tweens(world());
    // Only the first two entries shrink right away; the rest stay visible until the machine has
    // finished.
    for (size_t i = 0; i < disableObj.size() && i < 2; ++i)
        if (eng::GameObject* o = disableObj[i].get()) tweens.ScaleTo(*o, 0.0f, 0.2f);
    eng::GameObject* lid = lidMachine.get();
    if (lid && endLidMachine) {
        sounds::PlayClip(throwSfx, 0.5f);
        tweens.MoveTo(*lid, endLidMachine->transform().position(), 0.4f);
        co_await eng::Wait(0.4f);
        // The lid is fetched again after each wait, because the object may have gone while the
        // sequence was suspended.
        if ((lid = lidMachine.get())) {
            // A lower sorting order draws the lid behind sprites of higher order in the same
            // layer, before it moves on to its second stop.
            if (auto* renderer = lid->GetComponent<eng::SpriteRenderer>())
                renderer->sortingOrder = -2;
            if (endLidMachine2) tweens.MoveTo(*lid, endLidMachine2->transform().position(), 0.2f);
        }
        co_await eng::Wait(0.2f);
        if ((lid = lidMachine.get()))
            if (eng::Animator* machine = machineAnim.get()) {
                // Parented so that the lid follows the machine's transform while the animation
                // plays.
                lid->transform().SetParent(&machine->transform());
                machine->Play("Run");
            }
        sounds::PlayClip(blender, 0.7f);
        co_await eng::Wait(2.0f);
    }
    if (eng::ParticleSystem* burst = appearSfx.get()) burst->Play();
    sounds::PlayClip(sounds::AppearClip(), 1.0f);
    for (const eng::Ref<eng::GameObject>& o : enableObj)
        if (o) tweens.ScaleTo(*o, eng::Vec3{targetScaleEnable, targetScaleEnable, 0.0f}, 0.2f);
    // Covers the whole list, so entries from the third on shrink now; repeating the first two
    // leaves them at zero.
    for (const eng::Ref<eng::GameObject>& o : disableObj)
        if (o) tweens.ScaleTo(*o, 0.0f, 0.2f);
    if (eng::GameObject* group = groupWin.get()) tweens.MoveYTo(*group, targetEndPos, 0.5f);
    if (eng::ParticleSystem* burst = winParticle.get()) burst->Play();
    // Reached without waiting for the tweens started just above, which are still running when the
    // level is finished.
    FinishLevel();
}

}  // namespace pondra
