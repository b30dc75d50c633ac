// A category row of a row-sorting level: a trigger that takes the pieces of its id into its
// slots (its children, in order) and sends the others back with a wrong marker.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"

namespace pondra {

class EmojiObj;

class EmojiRow : public eng::Component {
  public:
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kSoundVolume = 0.65f;

    int id = 0;
    /// Pieces placed so far; the next one goes to the child of that index.
    int count = 0;
    int countToWin = 0;
    /// The last piece this row took.
    eng::Ref<eng::GameObject> trans;
    /// The wrong marker, shown again at each wrongly dropped piece.
    eng::Ref<eng::GameObject> falseObj;
    /// Seconds of the slide into a slot.
    float speed = kSlideTime;

    /// The row holds all it should.
    bool Check();

    void OnTriggerStay2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<EmojiRow>& t);

  protected:
    void Start() override;

  private:
    void Accept(EmojiObj& piece);
    void Reject(EmojiObj& piece);
};

}  // namespace pondra
