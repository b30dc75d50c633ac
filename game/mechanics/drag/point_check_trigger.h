// A slot sensor: tells whether a block lies in it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class PointCheckTrigger : public eng::Component {
  public:
    /// Tag of the colliders it senses.
    static constexpr const char* kBlockTag = "Block";

    /// A block lies in it.
    bool isTrigger = false;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

    static void Reflect(eng::TypeBuilder<PointCheckTrigger>& t);

  private:
    int inside_ = 0;
};

}  // namespace pondra
