// A hook: grabs the first block, ground, star box or cage that touches its trigger with its
// hinge joint, and once it holds a block it grabs nothing else.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/joints_2d.h"

namespace pondra {

class Hook : public eng::Component {
  public:
    /// Its hinge joints; the first one holds what is grabbed.
    std::vector<eng::Ref<eng::HingeJoint2D>> hingeJoint2D;
    /// It holds a block.
    bool check = false;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    /// What it holds, or null.
    eng::Rigidbody2D* held() const;

    static void Reflect(eng::TypeBuilder<Hook>& t);

  protected:
    void Awake() override;
};

}  // namespace pondra
