// Where an object is: local pose (position with z, rotation about the depth axis in
// degrees, scale), its parent and ordered children, and the cached world pose.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local pose.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Moved();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    // World pose.
    Vec3 position() const;
    void SetPosition(Vec3 p) {
        if (parent_)
            SetPositionUnderParent(p);
        else
            SetLocalPosition(p);
    }
    float rotation() const;  // degrees
    void SetRotation(float degrees);
    Vec3 lossyScale() const;
    const Affine2& localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().Inverse(); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const;  // rotation only
    Vec2 right() const { return TransformDirection({1, 0}); }
    Vec2 up() const { return TransformDirection({0, 1}); }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world pose is kept, else the local one.
    /// A null parent makes it a root. Refuses to create a cycle.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    /// Finds a descendant by a path of names ("Dynamic/Door"), active or not.
    Transform* Find(std::string_view path) const;
    /// Depth-first search of the whole subtree for the first object with that name.
    Transform* FindDeep(std::string_view name) const;

  private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    /// The local pose changed: its world pose and its subtree's are stale.
    void Moved() {
        dirty_ = true;
        for (Transform* c : children_) c->MarkDirty();
    }
    void SetPositionUnderParent(Vec3 p);
    void DetachFromParent();
    void AttachTo(Transform* parent, int index);

    // What a move writes comes first, together: tweens and physics move many objects a frame.
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0.0f;
    mutable bool dirty_ = true;
    Vec3 localScale_{1.0f, 1.0f, 1.0f};
    GameObject* owner_;

    mutable Affine2 world_{};
    mutable float worldZ_ = 0.0f;
    mutable float worldRotation_ = 0.0f;
    mutable Vec3 worldScale_{1.0f, 1.0f, 1.0f};
    void Refresh() const;
};

}  // namespace eng
