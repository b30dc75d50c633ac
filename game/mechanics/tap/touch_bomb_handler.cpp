// The bomb the player must not touch.
#include "game/mechanics/tap/touch_bomb_handler.h"

#include <cmath>
#include <cstdio>

#include "engine/core/world.h"
#include "game/core/level_input.h"
#include "game/core/level_map.h"
#include "game/core/sounds.h"
#include "game/mechanics/touch/touch_handler.h"

namespace pondra {

namespace {
// Runs a fuse that ends in one of two ways, with isActive as the shared switch. Update counts down
// and, at zero, asks the level to judge and shows the defused text; a press before that loses the
// level and plays a random clip. Either ending clears isActive first, which shuts out the other.
constexpr float kBoomVolume = 0.7f;
}

void TouchBombHandler::Reflect(eng::TypeBuilder<TouchBombHandler>& t) {
    t.Field("timerText", &TouchBombHandler::timerText)
        .Field("clips", &TouchBombHandler::clips)
        .Field("isActive", &TouchBombHandler::isActive)
        .Field("timer", &TouchBombHandler::timer);
}

// Example: 4.56 is stored as a float just under 4.56, about 455.999994 hundredths; the bias lifts
// it past 456 before the cut, giving "4.56s".
std::string TouchBombHandler::FormatTime(float seconds) {
    // Hundredths, cut rather than rounded; the small bias keeps 4.56 from reading 4.55.
    double hundredths = std::floor(static_cast<double>(seconds) * 100.0 + 1e-4);
    char buffer[32] = {};
    std::snprintf(buffer, sizeof buffer, "%.2f", hundredths / 100.0);
    std::string number = buffer;
    // The shortest decimal writing of the number: "5", "4.5", "4.56".
    while (number.find('.') != std::string::npos && (number.back() == '0' || number.back() == '.'))
        number.pop_back();
    // Below ten seconds the length tells how many decimals were stripped: "5" becomes "5.00s",
    // "4.5" becomes "4.50s", and "4.56" only gains the s.
    if (number.size() == 1) return number + ".00s";
    if (number.size() == 3) return number + "0s";
    return number + "s";
}

void TouchBombHandler::Start() {
    if (isActive) ShowTime();
}

void TouchBombHandler::ShowTime() {
    if (eng::TextMesh* label = timerText.get()) label->SetText(FormatTime(timer));
}

void TouchBombHandler::Update() {
    if (!isActive) return;
    timer -= world().time().deltaTime;
    if (timer > 0.0f) {
        ShowTime();
        return;
    }
    timer = 0.0f;
    // Cleared before the level judges, so the next frame does not repeat the ending.
    isActive = false;
    if (LevelMap* root = TouchHandler::LevelOf(*this)) root->Check();
    if (eng::TextMesh* label = timerText.get()) {
        label->text.clear();
        label->key = kDefusedKey;
    }
}

void TouchBombHandler::OnMouseDown() {
    if (!isActive || !LevelTakesInput(TouchHandler::LevelOf(*this))) return;
    isActive = false;
    if (eng::TextMesh* label = timerText.get()) label->SetText("");
    if (LevelMap* root = TouchHandler::LevelOf(*this)) root->Lose();
    // With no clips the bomb goes off silently, since there would be no valid index to draw.
    if (!clips.empty())
        sounds::PlayClip(
            clips[static_cast<size_t>(world().random().Range(0, static_cast<int>(clips.size())))],
            kBoomVolume);
}

}  // namespace pondra
