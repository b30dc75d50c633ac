// The droplet pool shared by the water cannon and the emitters.
#include "game/mechanics/water/droplet_pool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/core/sounds.h"

namespace pondra {

namespace {
// Keeps idle droplets in listWaters and hands them out through getWater, which takes one off the
// list, resets it at the muzzle, pushes it and reports it to Emitted. Return puts it back. A
// droplet in flight is on no list and counts only in countDrop, which never goes down, so
// destroyed droplets still use up maxCount.
constexpr float kDropVolume = 0.7f;
constexpr float kDropSoundGap = 0.2f;
}  // namespace

eng::Vec2 DropletPool::Muzzle() const {
    const eng::GameObject* muzzle = initPoint.get();
    return (muzzle ? muzzle->transform() : transform()).position().xy();
}

eng::GameObject* DropletPool::MakeCopy(eng::GameObject& source) {
    eng::GameObject* parent = _tranform.get();
    eng::GameObject* copy = world().Instantiate(source, parent ? &parent->transform() : nullptr);
    copy->SetActive(false);
    copy->transform().SetPosition({Muzzle(), copy->transform().position().z});
    ++countDrop;
    return copy;
}

// Templates are served in order until maxCount: with 20 copies each and a limit of 120, a seventh
// template gets none.
void DropletPool::InitWater() {
    for (eng::GameObject* source : Templates())
        for (int i = 0; i < count && countDrop < maxCount; ++i)
            listWaters.emplace_back(MakeCopy(*source));
}

eng::GameObject* DropletPool::getWater() {
    const float now = static_cast<float>(world().time().time);
    if (!dropClip.empty() && now > delaySfx) {
        sounds::PlayClip(dropClip, kDropVolume);
        // A sound at 3.0 s blocks the next until after 3.2 s.
        delaySfx = now + kDropSoundGap;
    }
    // Droplets that went away some other way (a level destroyed them) are no longer idle.
    std::erase_if(listWaters, [](const eng::Ref<eng::GameObject>& d) { return !d; });
    eng::GameObject* droplet = nullptr;
    if (!listWaters.empty()) {
        const int pick = world().random().Range(0, static_cast<int>(listWaters.size()));
        droplet = listWaters[static_cast<size_t>(pick)].get();
        listWaters.erase(listWaters.begin() + pick);
    } else if (countDrop < maxCount) {
        const std::vector<eng::GameObject*> sources = Templates();
        if (sources.empty()) return nullptr;
        const int pick = world().random().Range(0, static_cast<int>(sources.size()));
        droplet = MakeCopy(*sources[static_cast<size_t>(pick)]);
    }
    if (!droplet) return nullptr;
    // A droplet starts every flight still, at the muzzle, whatever it was doing before.
    const eng::Vec2 muzzle = Muzzle();
    droplet->transform().SetPosition({muzzle, droplet->transform().position().z});
    droplet->SetActive(true);
    if (auto* body = droplet->GetComponent<eng::Rigidbody2D>()) {
        body->SetPosition(muzzle);
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    // Shoot aims from the droplet's current position, so the push has to follow the move to the
    // muzzle.
    if (force != 0) Shoot(tar.get(), droplet);
    Emitted(*droplet);
    return droplet;
}

void DropletPool::Shoot(eng::GameObject* target, eng::GameObject* droplet) {
    if (!target || !droplet) return;
    auto* body = droplet->GetComponent<eng::Rigidbody2D>();
    if (!body) return;
    const eng::Vec2 to = target->transform().position().xy() - droplet->transform().position().xy();
    // A droplet exactly on the target has no direction to normalize. Otherwise distance does not
    // matter: an offset of (3, 4) with force 10 gives (6, 8).
    if (to.Length() <= 0.0f) return;
    body->AddForce(to.Normalized() * static_cast<float>(force));
}

void DropletPool::Return(eng::GameObject& droplet) {
    droplet.SetActive(false);
    // A droplet may be returned twice, and a second entry would let it be handed out again while
    // still in flight.
    for (const eng::Ref<eng::GameObject>& idle : listWaters)
        if (idle.get() == &droplet) return;
    listWaters.emplace_back(&droplet);
}

std::vector<eng::GameObject*> DropletPool::Present(
    const std::vector<eng::Ref<eng::GameObject>>& list) {
    std::vector<eng::GameObject*> present;
    for (const eng::Ref<eng::GameObject>& source : list)
        if (source) present.push_back(source.get());
    return present;
}

void DropletPool::EmitOnTimer() {
    if (!isDrop) return;
    timer -= world().time().Delta();
    if (timer < 0.0f) {
        // The overshoot is dropped: at -0.02 the timer restarts from the full delayTime, and one
        // call lets out at most one droplet.
        timer = delayTime;
        getWater();
    }
}

}  // namespace pondra
