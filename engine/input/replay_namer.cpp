// Naming the presses of a recording.
#include "engine/input/replay_namer.h"

#include <algorithm>
#include <map>
#include <set>

namespace eng {

namespace {

// A press shorter than this that never moves is a tap; longer, a hold of its own length.
constexpr int64_t kLongestTap = 12;
// A press still held when the recording ends is held this much longer when named, so what
// it was doing (a hold counting up, a drag over its goal) still happens before the lift.
constexpr int64_t kHeldPastTheEnd = 30;

}  // namespace

ReplayNamer::ReplayNamer(const Replay& recorded, Vec2 playScreen) : recorded_(recorded) {
    if (recorded_.screen && playScreen.x > 0.0f && playScreen.y > 0.0f)
        scale_ = {playScreen.x / recorded_.screen->x, playScreen.y / recorded_.screen->y};

    // Every press from its down to its up, or to the end of the recording for one still held
    // there (the run stopped at a win, say); one cut short by a lost focus is left alone.
    std::vector<Press> found;
    std::map<int, size_t> open;  // pointer id → index in found
    std::set<size_t> cut;
    for (size_t i = 0; i < recorded_.events.size(); ++i) {
        const InputEvent& e = recorded_.events[i].event;
        switch (e.type) {
            case InputEventType::PointerDown:
                if (!open.contains(e.pointerId)) {
                    open[e.pointerId] = found.size();
                    found.push_back(Press{i, Press::kHeld, {}, {}, {}, {}, {}, false});
                }
                break;
            case InputEventType::PointerMove:
                if (auto it = open.find(e.pointerId); it != open.end())
                    found[it->second].moves.push_back(i);
                break;
            case InputEventType::PointerUp:
                if (auto it = open.find(e.pointerId); it != open.end()) {
                    found[it->second].up = i;
                    open.erase(it);
                }
                break;
            case InputEventType::FocusLost:
                for (auto& [id, index] : open) cut.insert(index);
                open.clear();
                break;
            default:
                break;
        }
    }
    // Only a press made with one finger alone can become a named line.
    presses_ = std::move(found);
    for (Press& a : presses_) {
        a.alone = !cut.contains(static_cast<size_t>(&a - presses_.data()));
        for (const Press& b : presses_)
            if (&b != &a && recorded_.events[b.down].frame <= UpFrame(a) &&
                recorded_.events[a.down].frame <= UpFrame(b))
                a.alone = false;
    }
}

Vec2 ReplayNamer::ToPlay(Vec2 recorded) const {
    return {recorded.x * scale_.x, recorded.y * scale_.y};
}

int64_t ReplayNamer::UpFrame(const Press& press) const {
    if (press.up != Press::kHeld) return recorded_.events[press.up].frame;
    return std::max(recorded_.LastFrame(), recorded_.events[press.down].frame) + kHeldPastTheEnd;
}

Vec2 ReplayNamer::UpPosition(const Press& press) const {
    size_t last = press.up != Press::kHeld ? press.up
                  : press.moves.empty()    ? press.down
                                           : press.moves.back();
    return recorded_.events[last].event.position;
}

void ReplayNamer::Observe(int64_t frame, const IReplayTargets& targets) {
    const auto& events = recorded_.events;
    for (Press& press : presses_) {
        if (!press.alone || events[press.down].frame > frame || UpFrame(press) < frame) continue;
        const Vec2 down = ToPlay(events[press.down].event.position);
        if (events[press.down].frame == frame) {
            press.start = targets.NameAt(down);
            // The place it is lifted from is not one the finger enters on the way.
            if (press.named()) press.over = targets.NameAt(down, press.start);
        }
        if (!press.named()) continue;
        for (size_t m : press.moves) {
            if (events[m].frame != frame) continue;
            std::string over = targets.NameAt(ToPlay(events[m].event.position), press.start);
            if (over == press.over) continue;
            press.over = over;
            if (!over.empty() && (press.passed.empty() || press.passed.back() != over))
                press.passed.push_back(std::move(over));
        }
        if (UpFrame(press) == frame)
            press.end = targets.NameAt(ToPlay(UpPosition(press)), press.start);
    }
}

std::optional<ReplayGesture> ReplayNamer::Name(const Press& press, bool waypoints) const {
    if (!press.named()) return std::nullopt;
    const auto& events = recorded_.events;
    const Vec2 from = events[press.down].event.position;
    const Vec2 screen = recorded_.screen.value_or(Vec2{1080.0f, 1920.0f});
    const float slop = 0.02f * std::min(screen.x, screen.y);
    float travel = Vec2::Distance(from, UpPosition(press));
    for (size_t m : press.moves)
        travel = std::max(travel, Vec2::Distance(from, events[m].event.position));

    ReplayGesture g;
    g.frame = events[press.down].frame;
    const int64_t length = UpFrame(press) - g.frame;
    g.points.push_back(ReplayPoint::Object(press.start));
    if (travel <= slop) {
        g.kind = length <= kLongestTap ? GestureKind::Tap : GestureKind::Hold;
        g.frames = g.kind == GestureKind::Tap ? 1 : length;
        return g;
    }
    g.kind = GestureKind::Drag;
    g.frames = std::max<int64_t>(length, 2);
    if (waypoints)
        for (const std::string& passed : press.passed)
            if (passed != press.end) g.points.push_back(ReplayPoint::Object(passed));
    // Dropped on nothing with a name, or back on where it started: the place itself.
    if (press.end.empty() || press.end == press.start)
        g.points.push_back(ReplayPoint::Pixel(UpPosition(press)));
    else
        g.points.push_back(ReplayPoint::Object(press.end));
    return g;
}

size_t ReplayNamer::namedCount() const {
    return static_cast<size_t>(
        std::count_if(presses_.begin(), presses_.end(), [](const Press& p) { return p.named(); }));
}

Replay ReplayNamer::Result(bool waypoints) const {
    Replay out = recorded_;
    out.events.clear();
    std::set<size_t> replaced;
    for (const Press& press : presses_) {
        std::optional<ReplayGesture> gesture = Name(press, waypoints);
        if (!gesture) continue;
        replaced.insert(press.down);
        if (press.up != Press::kHeld) replaced.insert(press.up);
        replaced.insert(press.moves.begin(), press.moves.end());
        if (out.endFrame) out.endFrame = std::max(*out.endFrame, gesture->EndFrame() - 1);
        out.Add(std::move(*gesture));
    }
    for (size_t i = 0; i < recorded_.events.size(); ++i)
        if (!replaced.contains(i)) out.events.push_back(recorded_.events[i]);
    return out;
}

}  // namespace eng
