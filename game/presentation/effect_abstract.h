// The base of the pooled particle effects: the ways an effect can be started (at a point,
// with a colour, along a direction, under a parent, over a sprite), whether it is in use,
// and putting it away.
#pragma once

#include <stdexcept>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/registry.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

/// An effect asked to start in a way it does not support.
class NotImplementedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class EffectAbstract : public eng::Component {
  public:
    bool isUsing = false;

    virtual void Active(eng::Vec3 position, eng::Color color) = 0;
    virtual void Active(eng::Vec3 position) = 0;
    virtual void Active(eng::Vec3 position, eng::Vec2 direction) = 0;
    virtual void Active() {}
    virtual void Active(eng::Transform& /*parent*/) {}
    virtual void Active(eng::SpriteRenderer& /*sprite*/) {}
    virtual bool IsUsing() = 0;
    /// Deactivates its object and clears isUsing.
    virtual void Deactive();

    template <typename T>
    static void Reflect(eng::TypeBuilder<T>& t) {
        t.Is("EffectAbstract");
        t.Field("isUsing", &EffectAbstract::isUsing)
            .Method("Active", static_cast<void (EffectAbstract::*)()>(&EffectAbstract::Active))
            .Method("Active",
                    static_cast<void (EffectAbstract::*)(eng::Vec3)>(&EffectAbstract::Active))
            .Method("Active", static_cast<void (EffectAbstract::*)(eng::Vec3, eng::Color)>(
                                  &EffectAbstract::Active))
            .Method("Deactive", &EffectAbstract::Deactive);
    }

  protected:
    [[noreturn]] void Unsupported(const char* variant) const;
};

}  // namespace pondra
