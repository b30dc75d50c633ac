// A zone of a group-completion level: the empty place in a group of pictures. The emoji
// dropped on it is judged by its id; the right one clears the group, a wrong one goes home.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"

namespace pondra {

class EmojiGroupObj;

class EmojiGroupCheck : public eng::Component {
  public:
    static constexpr float kFadeTime = 0.4f;
    static constexpr float kWrongStay = 0.4f;
    static constexpr float kSoundVolume = 0.65f;

    /// The emoji lying over the zone.
    eng::Ref<EmojiGroupObj> ego;
    /// The id of the emoji that completes the group.
    int id = 0;
    /// Only emojis of this tag count; empty takes any.
    std::string contactTag;
    bool isContact = false;
    eng::CallbackList onTrue;
    eng::CallbackList onFalse;
    /// Solved (or not yet in play): nothing enters it.
    bool isDeactive = false;
    /// The group's pictures, faded out once the zone is solved.
    std::vector<eng::Ref<eng::GameObject>> listArt;

    /// Judges the emoji that came to rest on the zone.
    void Check();
    /// Solved: the next zone comes (or the level is won) and this one takes no more emojis.
    void Deactive();
    /// Brings the zone (and the group under it) into play.
    void Active();
    void FadeGroup();
    /// A wrong emoji stays on the zone for `seconds`, then glides home.
    void DelayRemoveDragObj(float seconds);
    void RemoveDragObj();

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<EmojiGroupCheck>& t);

  private:
    bool Accepts(const eng::Collider2D& other) const;
    void SetColliderEnabled(bool enabled);
};

}  // namespace pondra
