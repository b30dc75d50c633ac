// The common physical object of physics levels: a body of a kind and a material, falling
// along its own gravity direction, reacting to water by its material, and held still while
// the game is paused when it is made.
#pragma once

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"

namespace pondra {

enum class BlockType {
    Default,
    Blue,
    Yellow,
    Orange,
    BlueBery,
    Green,
    Lavender,
    Red,
    Grass,
    Brown,
    Wood,
};

/// What a block is made of: how water slows it and whether it sinks or floats.
enum class BlockMaterial { Metal, Plastic, Wood };

class Block : public eng::Component {
  public:
    enum class GravityType { Up, Down, Left, Right };

    static constexpr float kDestroyDelay = 0.1f;

    BlockType type = BlockType::Default;
    /// May be sliced by the cutting mechanics.
    bool isCutable = true;
    bool canMakeSound = false;
    /// Falls along its own direction instead of the world's gravity.
    bool isEffectByCustomGravity = false;
    GravityType gravityType = GravityType::Down;
    eng::Ref<eng::Rigidbody2D> rb2d;
    eng::Vec3 newGravity;
    /// The level's float marker and sprite (driven by its own callbacks).
    eng::Ref<eng::GameObject> floatIconTransform;
    eng::Vec3 floatVector;
    eng::Ref<eng::SpriteRenderer> sr;
    BlockMaterial material = BlockMaterial::Plastic;
    /// Given to the body once when the block is made.
    eng::Vec3 initVelocity;
    float initAngularVelocity = 0.0f;
    bool canDropSFX = true;

    void SetRigidbody(eng::Rigidbody2D* body) { rb2d = body; }
    eng::Rigidbody2D* GetRigidbody() const { return rb2d.get(); }
    /// Lets a body held by a paused start take part again.
    void Wake();
    /// Gone a moment later (deactivated, so a level can bring it back).
    void Destroy();
    void DelayDestroy() { Destroy(); }
    void Deactive() { gameObject().SetActive(false); }
    void DelayDeactive(float delay);
    void Active() { gameObject().SetActive(true); }
    /// In water: slowed by its material, Metal sinks, Plastic hovers, Wood floats up.
    void Watered();
    void ExitWater();
    void DropTimerReset() { canDropSFX = true; }

    static void Reflect(eng::TypeBuilder<Block>& t);

  protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

  private:
    bool waitingForTime_ = false;
};

}  // namespace pondra

ENG_ENUM_NAMES(pondra::BlockType, "Default", "Blue", "Yellow", "Orange", "BlueBery", "Green",
               "Lavender", "Red", "Grass", "Brown", "Wood");
ENG_ENUM_NAMES(pondra::BlockMaterial, "Metal", "Plastic", "Wood");
ENG_ENUM_NAMES(pondra::Block::GravityType, "Up", "Down", "Left", "Right");
