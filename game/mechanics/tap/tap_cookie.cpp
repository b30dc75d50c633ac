// Eat the cookie.
#include "game/mechanics/tap/tap_cookie.h"

#include "engine/core/world.h"
#include "game/core/level_input.h"
#include "game/core/sounds.h"

namespace pondra {

// Walks through cookieList one picture per accepted tap until the pictures run out. Start takes
// totalTap from the list's size, OnMouseDown advances currentTap, and canTap blocks further taps
// until the delayed Rearm call.
void TapCookie::Reflect(eng::TypeBuilder<TapCookie>& t) {
    BaseLevel::Reflect(t);
    t.Field("cookie", &TapCookie::cookie)
        .Field("cookieList", &TapCookie::cookieList)
        .Field("endGame", &TapCookie::endGame)
        .Field("anim", &TapCookie::anim)
        .Field("eatList", &TapCookie::eatList)
        .Field("yummy", &TapCookie::yummy)
        .Field("canTap", &TapCookie::canTap);
}

void TapCookie::Start() {
    totalTap = static_cast<float>(cookieList.size());
}

void TapCookie::OnMouseDown() {
    if (!canTap || !LevelTakesInput(Map())) return;
    canTap = false;
    // Once every picture has been shown, or when the list is empty, a tap only restarts the
    // kBiteTime lock, so the level is not finished twice.
    if (static_cast<float>(currentTap) < totalTap) {
        if (!eatList.empty())
            sounds::PlayClip(eatList[static_cast<size_t>(
                                 world().random().Range(0, static_cast<int>(eatList.size())))],
                             1.0f);
        // Uses currentTap before it is raised: with three pictures the taps show 0, 1 and 2, and
        // the third makes currentTap 3, which ends the level.
        if (eng::SpriteRenderer* picture = cookie.get())
            picture->SetSprite(cookieList[static_cast<size_t>(currentTap)]);
        ++currentTap;
        if (eng::Animator* a = anim.get()) a->Play("TapCookie");
        if (static_cast<float>(currentTap) >= totalTap) {
            sounds::PlayClip(yummy, 1.0f);
            FinishLevel(kFinishDelay);
            if (eng::ParticleSystem* burst = endGame.get()) burst->Play();
        }
    }
    Invoke("Rearm", kBiteTime, [this] { canTap = true; });
}

}  // namespace pondra
