// Flip-book animation: shows a list of sprites one after another on the object's sprite renderer.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/render/sprite.h"

namespace eng {

class SpriteFrameAnimation : public Component {
  public:
    std::vector<SpritePtr> sprites;
    float fps = 12.0f;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;

    static void Reflect(TypeBuilder<SpriteFrameAnimation>& t);

    void Play();
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int frame() const { return frame_; }
    /// Advances by `dt` seconds and shows the frame due then. Update calls it.
    void Step(float dt);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void Show();
    float time_ = 0.0f;
    int frame_ = 0;
    bool playing_ = false;
};

}  // namespace eng
