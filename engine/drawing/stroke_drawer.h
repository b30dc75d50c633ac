// Drawing with the finger: a stroke shown as a line of the given width while it is drawn
// becomes, when the finger lifts, a physical body along it (round ends, mass and centre of mass
// measured on its shape) that falls and collides, or only a path for something to follow.
// Levels limit the ink (per stroke and in all) and say what happens when the stroke meets a
// collider of `blockingLayers`: nothing, the stroke is refused, or it is cut there.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_types.h"

namespace eng {

class LineRenderer;

/// None draws through colliders; Refuse throws away a stroke that touches one; Cut ends the
/// stroke where it first touches one (the part before it stays).
enum class InkBlocking { None, Refuse, Cut };

class StrokeDrawer : public Component {
  public:
    float startWidth = 0.15f;
    float endWidth = 0.15f;
    Color startColor{0.12f, 0.12f, 0.16f, 1.0f};
    Color endColor{0.12f, 0.12f, 0.16f, 1.0f};
    /// Points closer than this to the last one are not recorded.
    float pointSpacing = 0.08f;
    /// Longest stroke, and ink for all strokes together (until RefillInk); 0 is no limit.
    float maxStrokeLength = 0.0f;
    float maxInk = 0.0f;
    uint32_t blockingLayers = 0;
    InkBlocking blocking = InkBlocking::None;
    /// Strokes start only on this object's colliders, and then from its position (a road
    /// drawn from a car).
    Ref<GameObject> startOn;
    /// Make a body of the stroke; without it the stroke stays as a line and a path.
    bool makeBody = true;
    BodyType2D bodyType = BodyType2D::Dynamic;
    float density = 1.0f;
    /// The body's mass; 0 takes area × density.
    float mass = 0.0f;
    float gravityScale = 1.0f;
    float friction = 0.4f;
    float bounciness = 0.0f;
    int bodyLayer = 0;
    std::string bodyTag = "Untagged";
    std::string sortingLayerName = "Default";
    int sortingOrder = 5;
    /// Strokes come from the primary pointer (pressed outside the interface).
    bool followPointer = true;
    /// Invoked when a stroke became a body or a path; lastDrawing() is it.
    CallbackList onStrokeEnd;
    /// Invoked when a stroke was refused (it started inside or touched a blocking collider).
    CallbackList onRefused;

    static void Reflect(TypeBuilder<StrokeDrawer>& t);

    /// Starts a stroke at a world point; false when it is refused there.
    bool BeginStroke(Vec2 world);
    void ExtendStroke(Vec2 world);
    /// Ends the stroke: the drawing becomes a body or a path (or goes, when refused).
    void EndStroke();
    void CancelStroke();
    bool isDrawing() const { return static_cast<bool>(current_); }
    float inkUsed() const { return inkUsed_; }
    /// Ink left of maxInk (infinite without a limit).
    float inkLeft() const;
    void RefillInk() { inkUsed_ = 0.0f; }
    /// The last drawing made (a body or a path object).
    GameObject* lastDrawing() const { return lastDrawing_.get(); }
    /// The points of the stroke being drawn or of the last one, in world units.
    const std::vector<Vec2>& strokePoints() const { return points_; }

  protected:
    void Update() override;
    void OnDisable() override { CancelStroke(); }

  private:
    bool Blocked(Vec2 from, Vec2 to) const;
    void ShowLine();

    Ref<GameObject> current_;
    Ref<LineRenderer> line_;
    Ref<GameObject> lastDrawing_;
    std::vector<Vec2> points_;
    float length_ = 0.0f;
    float inkUsed_ = 0.0f;
    bool refused_ = false;
    bool stopped_ = false;
    int drawings_ = 0;
};

}  // namespace eng

ENG_ENUM_NAMES(eng::InkBlocking, "None", "Refuse", "Cut");
