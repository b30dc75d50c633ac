// Transform hierarchy and world-pose cache.
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/world.h"

namespace eng {

// Refresh cleans a node's ancestors before the node itself, so a clean node has no stale ancestor.
// That rule lets the walk stop at the first stale node, and repeated moves between two reads cost
// little.
void Transform::MarkDirty() {
    if (dirty_) return;  // an invalid node's whole subtree is already invalid
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

// Climbs to the nearest clean ancestor, then composes downwards. Angles are added without
// wrapping: 350 under a parent at 20 reads 370. Depth stays out of the matrix: local z 1 under a
// parent at z 2 with z scale 3 gives 5.
void Transform::Refresh() const {
    if (!dirty_) return;
    Affine2 local = Affine2::Trs(localPosition_.xy(), localRotation_, localScale_.xy());
    if (parent_) {
        parent_->Refresh();
        world_ = parent_->world_ * local;
        worldZ_ = parent_->worldZ_ + localPosition_.z * parent_->worldScale_.z;
        worldRotation_ = parent_->worldRotation_ + localRotation_;
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
    } else {
        world_ = local;
        worldZ_ = localPosition_.z;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Moved();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    Moved();
}

// The reference is to the cache itself, so a later move and refresh changes what it shows. Copy it
// to keep an old pose.
const Affine2& Transform::localToWorld() const {
    Refresh();
    return world_;
}

// A root's world pose is its local pose, bit for bit: it is read without building the matrix
// (physics reads and writes the poses of many root bodies every step).
Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    Refresh();
    return {world_.tx, world_.ty, worldZ_};
}

void Transform::SetPositionUnderParent(Vec3 p) {
    parent_->Refresh();
    Vec2 local = parent_->world_.Inverse().Apply(p.xy());
    float sz = parent_->worldScale_.z;
    // Inverts the depth rule of Refresh: for a target z of 8 under a parent at z 2 with z scale 2,
    // local z is 3. A z scale of zero has no inverse, so the old local z stays.
    float z = sz != 0.0f ? (p.z - parent_->worldZ_) / sz : localPosition_.z;
    SetLocalPosition({local, z});
}

float Transform::rotation() const {
    if (!parent_) return localRotation_;
    Refresh();
    return worldRotation_;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Refresh();
    return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Refresh();
    return {world_.Apply(local.xy()), worldZ_ + local.z * worldScale_.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Refresh();
    float sz = worldScale_.z;
    return {world_.Inverse().Apply(world.xy()), sz != 0.0f ? (world.z - worldZ_) / sz : 0.0f};
}

Vec2 Transform::TransformDirection(Vec2 local) const {
    return Vec2::Rotate(local, rotation());
}

// Unlinks only: the roots list and the cached pose are left to the caller.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_ = nullptr;
}

void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    if (parent) {
        auto& sib = parent->children_;
        // A negative or too large index appends, which is why callers pass -1.
        if (index < 0 || index > static_cast<int>(sib.size())) index = static_cast<int>(sib.size());
        sib.insert(sib.begin() + index, this);
    }
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) return false;
    // The world pose has to be read while the old parent is still linked.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    GameObject& go = gameObject();
    // Must run before the parent changes, because it looks at the old parent to decide whether to
    // leave the roots list.
    go.world().OnReparentBegin(go);
    DetachFromParent();
    AttachTo(parent, -1);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
        // World scale 6 under a parent scale of 2 becomes local 3. Under a zero scale the world
        // value is taken as the local one.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
    } else {
        Moved();
    }
    // Activation comes last, so that an Awake or OnEnable it triggers sees the final pose.
    go.world().OnReparentEnd(go);
    return true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().world().RootIndex(gameObject());
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        gameObject().world().SetRootIndex(gameObject(), index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The range is that of the list without this node: moving A to 2 in [A, B, C] gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    // Relies on the clamping in SetSiblingIndex and World::SetRootIndex.
    SetSiblingIndex(1 << 30);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// An empty path gives this transform, empty parts and "." are skipped, and ".." above a root gives
// null. The first child with a matching name is taken without backtracking: if two children are
// called "A" and only the second holds "B", "A/B" is not found.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

// Tests a child, then its subtree, then the next child; this transform's own name is not
// considered.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == name) return c;
        if (Transform* t = c->FindDeep(name)) return t;
    }
    return nullptr;
}

}  // namespace eng
