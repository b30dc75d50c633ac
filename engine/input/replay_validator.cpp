// Replay checks for the content validator.
#include "engine/input/replay_validator.h"

#include <algorithm>
#include <map>

namespace eng {

namespace {

// Events read from a file name their line; events made in code name their frame.
std::string Mark(const ReplayEvent& r) {
    return r.line > 0 ? "line " + std::to_string(r.line) : "frame " + std::to_string(r.frame);
}

std::string Where(std::string_view source, const ReplayEvent& r) {
    if (source.empty()) return Mark(r);
    return std::string(source) + ":" + (r.line > 0 ? std::to_string(r.line) : Mark(r));
}

// Folds only ASCII A to Z, so "Escape" and "escape" count as one held key; other bytes pass
// through unchanged.
std::string LowerKey(std::string_view key) {
    std::string out(key);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

}  // namespace

// Replays the events in stored order against the sets of pointers and keys currently down. A bad
// event is reported and the walk goes on, so one call can gather several messages. Input still
// held after the last event is accepted.
bool CheckReplayInput(const Replay& replay, std::vector<std::string>& errors,
                      std::string_view source) {
    // The caller's list may already hold messages, so success means that this call added none.
    size_t before = errors.size();
    std::map<int, std::string> pointersDown;      // pointer id → where it went down
    std::map<std::string, std::string> keysHeld;  // lower-case key → where it went down
    for (const ReplayEvent& r : replay.events) {
        const InputEvent& e = r.event;
        switch (e.type) {
            case InputEventType::PointerDown:
                // A repeated down leaves the first entry in place, so later messages still name
                // where the hold began.
                if (auto it = pointersDown.find(e.pointerId); it != pointersDown.end())
                    errors.push_back(Where(source, r) + ": pointer " + std::to_string(e.pointerId) +
                                     " goes down again without going up (down since " + it->second +
                                     ")");
                else
                    pointersDown[e.pointerId] = Mark(r);
                break;
            case InputEventType::PointerUp:
                // The erase both tests and releases: it returns 0 when the pointer was not held.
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
            // These change nothing that is held, and a move is accepted even while its pointer is
            // up.
            case InputEventType::PointerMove:
            case InputEventType::Acceleration:
            case InputEventType::FocusGained:
                break;
        }
    }
    return errors.size() == before;
}

bool ValidateReplayFile(const std::filesystem::path& path, std::vector<std::string>& errors) {
    Replay replay;
    // After a failed load only the loader's messages are reported, since checking an incomplete
    // replay could add misleading ones.
    if (!LoadReplayFile(path, replay, errors)) return false;
    return CheckReplayInput(replay, errors, path.string());
}

}  // namespace eng
