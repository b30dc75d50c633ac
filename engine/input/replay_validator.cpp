// Replay checks for the content validator.
#include "engine/input/replay_validator.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/input/replay_gestures.h"

namespace eng {

namespace {

// Events read from a file name their line; events made in code name their frame.
std::string Mark(const ReplayEvent& r) {
    return r.line > 0 ? "line " + std::to_string(r.line) : "frame " + std::to_string(r.frame);
}

// With a source and a line this gives "a.replay:12"; with no line it gives "a.replay:frame 30", so
// a frame number is not taken for a line number.
std::string Where(std::string_view source, const ReplayEvent& r) {
    if (source.empty()) return Mark(r);
    return std::string(source) + ":" + (r.line > 0 ? std::to_string(r.line) : Mark(r));
}

// Changes ASCII letters only, whatever the locale. The result serves as the map key, so "key down
// A" is released by "key up a".
std::string LowerKey(std::string_view key) {
    std::string out(key);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

/// The pixel events with those the named lines stand for, in the order they are played:
/// within a frame the pixel lines first. Places do not matter to these checks.
std::vector<ReplayEvent> PlayedEvents(const Replay& replay) {
    std::vector<ReplayEvent> named;
    for (const ReplayGesture& g : replay.gestures) {
        Replay one;
        // One place per point, all at the origin. A swipe may carry no point, and it still gets
        // one place here.
        std::vector<Vec2> at(std::max<size_t>(g.points.size(), 1));
        // Expanded into a replay of its own, so each event that comes out belongs to this gesture
        // and can take its line. Messages then point at the named line.
        ExpandGesture(g, at, GestureStage{}, one);
        for (ReplayEvent& e : one.events) {
            e.line = g.line;
            named.push_back(std::move(e));
        }
    }
    if (named.empty()) return replay.events;
    auto byFrame = [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; };
    // Gestures can overlap: a hold from frame 10 to 70 lifts after a tap at frame 20 goes down, so
    // the joined list needs sorting. The sort is stable, so a down and an up on one frame keep
    // their order.
    std::stable_sort(named.begin(), named.end(), byFrame);
    std::vector<ReplayEvent> merged;
    merged.reserve(replay.events.size() + named.size());
    // On equal frames std::merge takes from the first range, which puts pixel events first as
    // ReplayPlayer::TakeFrame does. Both ranges must already be in frame order.
    std::merge(replay.events.begin(), replay.events.end(), named.begin(), named.end(),
               std::back_inserter(merged), byFrame);
    return merged;
}

}  // namespace

bool CheckReplayInput(const Replay& replay, std::vector<std::string>& errors,
                      std::string_view source) {
    // The list may arrive with messages from earlier files, so success means that this call added
    // none.
    size_t before = errors.size();
    std::map<int, std::string> pointersDown;      // pointer id → where it went down
    std::map<std::string, std::string> keysHeld;  // lower-case key → where it went down
    for (const ReplayEvent& r : PlayedEvents(replay)) {
        const InputEvent& e = r.event;
        switch (e.type) {
            case InputEventType::PointerDown:
                if (auto it = pointersDown.find(e.pointerId); it != pointersDown.end())
                    errors.push_back(Where(source, r) + ": pointer " + std::to_string(e.pointerId) +
                                     " goes down again without going up (down since " + it->second +
                                     ")");
                else
                    pointersDown[e.pointerId] = Mark(r);
                break;
            case InputEventType::PointerUp:
                // erase returns how many entries it removed, so 0 means the pointer was not down.
                if (pointersDown.erase(e.pointerId) == 0)
                    errors.push_back(Where(source, r) + ": pointer " + std::to_string(e.pointerId) +
                                     " goes up but is not down");
                break;
            case InputEventType::KeyDown:
                if (auto it = keysHeld.find(LowerKey(e.key)); it != keysHeld.end())
                    errors.push_back(Where(source, r) + ": key " + e.key +
                                     " goes down again without going up (down since " + it->second +
                                     ")");
                else
                    keysHeld[LowerKey(e.key)] = Mark(r);
                break;
            case InputEventType::KeyUp:
                if (keysHeld.erase(LowerKey(e.key)) == 0)
                    errors.push_back(Where(source, r) + ": key " + e.key +
                                     " goes up but is not down");
                break;
            case InputEventType::FocusLost:
                // Losing focus lets go of everything held.
                pointersDown.clear();
                keysHeld.clear();
                break;
            // These change nothing that is held. A move with no finger down is not reported.
            case InputEventType::PointerMove:
            case InputEventType::Acceleration:
            case InputEventType::FocusGained:
                break;
        }
    }
    // A pointer or key still held at the end adds no message, since a recording may stop in the
    // middle of a press.
    return errors.size() == before;
}

bool ValidateReplayFile(const std::filesystem::path& path, std::vector<std::string>& errors) {
    Replay replay;
    // A file that fails to load is not checked further; the same list is passed on for its
    // messages.
    if (!LoadReplayFile(path, replay, errors)) return false;
    return CheckReplayInput(replay, errors, path.string());
}

}  // namespace eng
