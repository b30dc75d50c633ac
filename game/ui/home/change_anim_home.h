// The home character: each time the home screen shows, it idles in one of a few moods.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/sequence.h"

namespace pondra {

class ChangeAnimHome : public eng::Component {
  public:
    eng::Ref<eng::SkeletonAnimation> animHome;
    std::vector<std::string> animList;

    static void Reflect(eng::TypeBuilder<ChangeAnimHome>& t);

  protected:
    void OnEnable() override;

  private:
    /// Waits for the end of the frame so the character has woken up with its own animation.
    eng::Sequence PickMood();
};

}  // namespace pondra
