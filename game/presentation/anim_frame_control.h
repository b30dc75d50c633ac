// Frame-by-frame sprite swaps and animator flags, stepped from callback lists or
// animation events.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

class AnimFrameControl : public eng::Component {
  public:
    /// The frames.
    std::vector<eng::SpritePtr> listSprite;
    /// Its own sprite renderer, found when it wakes.
    eng::Ref<eng::SpriteRenderer> sr;

    /// Shows frame `index`; an index outside the frames logs "Out of bound " and keeps the
    /// current one.
    void ChangeSprite(int index);
    /// Sets the boolean `name` of its animator to true.
    void ActionTrigger(const std::string& name);

    static void Reflect(eng::TypeBuilder<AnimFrameControl>& t);

  protected:
    void Awake() override;
};

}  // namespace pondra
