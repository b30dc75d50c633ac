// A face-down card of a card-reveal level: pressing it asks the level script that owns it
// to turn it over.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "game/core/base_level.h"

namespace pondra {

/// The owning script is reached through what it registers, so any reveal script fits: a
/// method "ShowCard" taking the card's index, and optionally a bool field "isDone" that
/// stops the cards once its game is over.
class Card : public eng::Component {
  public:
    static constexpr const char* kShowMethod = "ShowCard";
    static constexpr const char* kDoneField = "isDone";

    /// The level script that owns this card.
    eng::Ref<BaseLevel> control;
    /// This card's index in the owner's list.
    int idCard = 0;

    void OnMouseDown() override;

    static void Reflect(eng::TypeBuilder<Card>& t);
};

}  // namespace pondra
