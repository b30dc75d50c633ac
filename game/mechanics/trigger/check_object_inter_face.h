// A contact flag a slot or a level script reads: set when something touched it the way the
// level means (ActionOnContact, wired from a drag piece or a relay).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace pondra {

class CheckObjectInterFace : public eng::Component {
  public:
    int id = 0;
    /// The tag of what the level lets touch it.
    std::string contactTag;
    bool isContact = false;

    void ActionOnContact() { isContact = true; }

    static void Reflect(eng::TypeBuilder<CheckObjectInterFace>& t) {
        t.Field("id", &CheckObjectInterFace::id)
            .Field("contactTag", &CheckObjectInterFace::contactTag)
            .Field("isContact", &CheckObjectInterFace::isContact)
            .Method("ActionOnContact", &CheckObjectInterFace::ActionOnContact);
    }
};

}  // namespace pondra
