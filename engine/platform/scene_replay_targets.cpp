// Finding the objects of named replay lines in the live scene.
#include "engine/platform/scene_replay_targets.h"

#include <algorithm>
#include <vector>

#include "engine/core/excerpt.h"
#include "engine/core/world.h"
#include "engine/input/replay.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

// Translates between slash-separated names and live objects, in both directions. Locate resolves a
// name with Find and turns the object into a screen pixel with TouchPoint. NameAt goes the other
// way, from TopmostAt through NameOf, then presses the object's own touch point again to confirm
// the result. Names are relative to the object Scope returns at the time of the call, so a name
// taken under one scope may mean something else, or nothing, under another.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The bound includes path.size(), so a trailing slash still yields an empty last part: "a/"
    // splits into "a" and "".
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

/// "Lock, Door, Ring" (at most eight names, then "...").
std::string NamesOf(const std::vector<GameObject*>& objects) {
    std::string names;
    size_t shown = 0;
    for (GameObject* o : objects) {
        // Reached when a ninth object turns up, so exactly eight names are listed without the
        // dots.
        if (shown == 8) return names + ", ...";
        names += (names.empty() ? "" : ", ") + o->name();
        ++shown;
    }
    return names.empty() ? "nothing" : names;
}

// Until `any` is set the box is replaced rather than extended, since joining with an empty box at
// the origin would stretch the result to (0,0).
void Grow(Rect& box, bool& any, const Rect& more) {
    if (!any) {
        box = more;
        any = true;
        return;
    }
    // The far edges are computed before x and y move. Boxes {1,1,2,2} and {4,0,1,1} give right 5
    // and top 3, hence {1,0,4,3}.
    float right = std::max(box.x + box.width, more.x + more.width);
    float top = std::max(box.y + box.height, more.y + more.height);
    box.x = std::min(box.x, more.x);
    box.y = std::min(box.y, more.y);
    box.width = right - box.x;
    box.height = top - box.y;
}

}  // namespace

GameObject* SceneReplayTargets::Scope() const {
    return scope_ ? scope_() : nullptr;
}

GameObject* SceneReplayTargets::Find(std::string_view name, std::string& reason) const {
    const bool fromRoot = name.starts_with('/');
    GameObject* scope = fromRoot ? nullptr : Scope();
    std::vector<GameObject*> level;
    if (scope) {
        for (Transform* child : scope->transform().children())
            level.push_back(&child->gameObject());
    } else {
        for (GameObject* root : world_.roots())
            if (!root->isPrototype()) level.push_back(root);
    }
    std::vector<std::string_view> parts = SplitPath(fromRoot ? name.substr(1) : name);
    std::string walked;  // the part of the name found so far
    GameObject* found = nullptr;
    for (std::string_view part : parts) {
        // The first active candidate wins and the search does not come back to its namesakes: with
        // two active objects "Box" and a "Key" below the second, "Box/Key" fails. An inactive
        // candidate is kept just to give a more exact reason.
        GameObject* match = nullptr;
        GameObject* hidden = nullptr;
        for (GameObject* candidate : level)
            if (candidate->name() == part) {
                if (candidate->activeInHierarchy()) {
                    match = candidate;
                    break;
                }
                if (!hidden) hidden = candidate;
            }
        const std::string path =
            (walked.empty() ? std::string() : walked + "/") + std::string(part);
        if (!match) {
            // The name comes from a replay file: quoted with anything unprintable escaped.
            const std::string where = !walked.empty() ? QuotedExcerpt(walked)
                                      : scope         ? std::string("the scene")
                                                      : std::string("the world's roots");
            if (hidden)
                reason = QuotedExcerpt(path) + " is there but not active now";
            else
                reason = "no " + QuotedExcerpt(part) + " in " + where + " (it holds " +
                         NamesOf(level) + ")";
            return nullptr;
        }
        walked = path;
        found = match;
        level.clear();
        for (Transform* child : match->transform().children())
            level.push_back(&child->gameObject());
    }
    if (!found) reason = "an empty name";
    return found;
}

// Climbs from the object to the scope, putting each name in front, and leaves the scope's own name
// out. A key under Level/Dynamic is "Dynamic/Key" when Level is the scope and "/Level/Dynamic/Key"
// when there is none. One part that cannot be written in a replay makes the whole name empty, as
// does asking for the scope itself.
std::string SceneReplayTargets::NameOf(const GameObject& object) const {
    GameObject* scope = Scope();
    std::string name;
    const Transform* t = &object.transform();
    for (; t && (!scope || t != &scope->transform()); t = t->parent()) {
        const std::string& part = t->gameObject().name();
        if (part.empty() || part.find('/') != std::string::npos || !IsReplayObjectName(part))
            return {};
        name = name.empty() ? part : part + "/" + name;
    }
    if (!t) name = "/" + name;  // not below the scope: from a root
    std::string ignored;
    // Reading the name back rejects objects that are inactive or stand behind an active namesake,
    // since Find would return null or the other one.
    return Find(name, ignored) == &object ? name : std::string();
}

bool SceneReplayTargets::TouchPoint(const GameObject& object, Vec2& screen) const {
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        Canvas* root = nullptr;
        // The climb goes on past the first canvas, so with nested canvases the outermost one does
        // the conversion.
        for (const Transform* t = &object.transform(); t; t = t->parent())
            if (Canvas* canvas = t->gameObject().GetComponent<Canvas>()) root = canvas;
        if (root) {
            screen = root->LocalToScreen(object.transform()).Apply(rect->rect().Center());
            return true;
        }
    }
    const IMainCamera* camera = world_.GetService<IMainCamera>();
    if (!camera) return false;
    Rect box;
    bool any = false;
    // Bounds of all colliders in the world are joined, and renderers count only if there were
    // none. The middle of the joined box can lie in a gap between two colliders, where a press
    // misses the object.
    for (Collider2D* collider : object.GetComponents<Collider2D>())
        if (collider->isInWorld()) Grow(box, any, collider->bounds());
    if (!any)
        for (Renderer* renderer : object.GetComponents<Renderer>()) {
            Rect bounds;
            if (renderer->isActiveAndEnabled() && renderer->GetWorldBounds(bounds))
                Grow(box, any, bounds);
        }
    const Vec3 position = object.transform().position();
    const Vec2 center = any ? box.Center() : Vec2{position.x, position.y};
    screen = camera->WorldToScreen({center.x, center.y, position.z});
    return true;
}

bool SceneReplayTargets::Locate(std::string_view name, Vec2& screen, std::string& reason) const {
    GameObject* object = Find(name, reason);
    if (!object) return false;
    if (!TouchPoint(*object, screen)) {
        reason = "there is no main camera to see it through";
        return false;
    }
    return true;
}

GameObject* SceneReplayTargets::TopmostAt(Vec2 screen, const GameObject* skip) const {
    // Applied to interface and world hits alike, so that a carried object does not hide the place
    // beneath it.
    auto skipped = [skip](const GameObject* o) {
        return skip && o->transform().IsChildOf(skip->transform());
    };
    if (const EventSystem* events = EventSystem::Of(world_))
        if (GameObject* hit = events->Raycast(screen); hit && !skipped(hit)) return hit;
    const IMainCamera* camera = world_.GetService<IMainCamera>();
    const IPointerPicker* picker = world_.GetService<IPointerPicker>();
    if (!camera || !picker) return nullptr;
    std::vector<GameObject*> hits = picker->PickAt(camera->ScreenToWorld(screen), ~0u);
    std::erase_if(hits, skipped);
    // A finger picks up things and puts them down on places: an empty hand touches the
    // topmost solid object before any trigger zone over it, a carrying one the zone first.
    auto isZone = [](const GameObject* o) {
        // One solid collider in the world makes the object solid, whatever triggers it also has;
        // an object with no collider in the world is no zone either.
        bool any = false;
        for (const Collider2D* c : o->GetComponents<Collider2D>())
            if (c->isInWorld()) {
                if (!c->isTrigger()) return false;
                any = true;
            }
        return any;
    };
    // The partition is stable, so the picker's order holds within each group. For hits Zone, Key
    // an empty hand gets Key and a carrying one Zone. Nothing is dropped: a zone alone is still
    // returned to an empty hand.
    std::stable_partition(hits.begin(), hits.end(),
                          [&](const GameObject* o) { return isZone(o) == (skip != nullptr); });
    return hits.empty() ? nullptr : hits.front();
}

std::string SceneReplayTargets::NameAt(Vec2 screen, std::string_view skip) const {
    std::string ignored;
    // A skip name that Find cannot resolve gives null, and the press is then treated as one by an
    // empty hand.
    const GameObject* skipped = skip.empty() ? nullptr : Find(skip, ignored);
    GameObject* hit = TopmostAt(screen, skipped);
    if (!hit) return {};
    std::string name = NameOf(*hit);
    // Only a name that touches the same object again when played stands for this press.
    Vec2 aim;
    // The second press uses the same skip, so both see the same order of hits. An object pressed
    // at its edge while something else covers its middle gets no name.
    if (name.empty() || !TouchPoint(*hit, aim) || TopmostAt(aim, skipped) != hit) return {};
    return name;
}

}  // namespace eng
