// Writing replay text and saving replay files.
#include <algorithm>
#include <fstream>

#include "engine/input/replay.h"
#include "engine/input/replay_words.h"

namespace eng {

using namespace replay_text;

namespace {

std::string WritePoint(const ReplayPoint& point) {
    if (!point.isObject()) return FormatFloat(point.pixel.x) + "," + FormatFloat(point.pixel.y);
    Vec2 ignored;
    // A name is quoted when, left bare, it could pass for something else in the line: the drag
    // arrow, the word before a duration, a pixel place such as "12,40", or several words.
    bool plain = point.object != "->" && point.object != "in" &&
                 !ParsePixelPoint(point.object, ignored) &&
                 std::none_of(point.object.begin(), point.object.end(), IsSpace);
    return plain ? point.object : "\"" + point.object + "\"";
}

std::string WriteEvent(const ReplayEvent& r) {
    const InputEvent& e = r.event;
    std::string text = std::to_string(r.frame);
    switch (e.type) {
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        case InputEventType::PointerUp: {
            const char* name = e.type == InputEventType::PointerDown ? " down "
                               : e.type == InputEventType::PointerUp ? " up "
                                                                     : " move ";
            text += name + std::to_string(e.pointerId) + ' ' + FormatFloat(e.position.x) + ' ' +
                    FormatFloat(e.position.y);
            break;
        }
        case InputEventType::KeyDown:
            text += " key down " + e.key;
            break;
        case InputEventType::KeyUp:
            text += " key up " + e.key;
            break;
        case InputEventType::Acceleration:
            text += " accel " + FormatFloat(e.acceleration.x) + ' ' +
                    FormatFloat(e.acceleration.y) + ' ' + FormatFloat(e.acceleration.z);
            break;
        case InputEventType::FocusGained:
            text += " focus gained";
            break;
        case InputEventType::FocusLost:
            text += " focus lost";
            break;
    }
    return text;
}

/// The gesture's words after its name.
std::string WriteGestureArgs(const ReplayGesture& g) {
    std::string text;
    auto in = [&] {
        // A drag through three points has two stretches; a gesture with one point or none counts
        // as one. The duration is written only when it differs from the default for that many
        // stretches.
        size_t stretches = g.points.size() > 1 ? g.points.size() - 1 : 1;
        if (g.frames != DefaultGestureFrames(g.kind, stretches, g.amount))
            text += " in " + FormatSeconds(g.frames);
    };
    switch (g.kind) {
        case GestureKind::Tap:
            // at(0) throws on a gesture without points instead of reading past the end. Only a
            // swipe checks first, because its point is optional.
            text += ' ' + WritePoint(g.points.at(0));
            break;
        case GestureKind::Hold:
            // A hold's length is written even when it equals a default, and without the word "in".
            text += ' ' + WritePoint(g.points.at(0)) + ' ' + FormatSeconds(g.frames);
            break;
        case GestureKind::Drag:
            for (size_t i = 0; i < g.points.size(); ++i)
                text += (i == 0 ? " " : " -> ") + WritePoint(g.points[i]);
            in();
            break;
        case GestureKind::Swipe:
            text += ' ' + std::string(SwipeDirectionName(g.direction));
            if (!g.points.empty()) text += ' ' + WritePoint(g.points[0]);
            in();
            break;
        case GestureKind::Pinch:
        case GestureKind::Turn:
            text += ' ' + WritePoint(g.points.at(0)) + ' ' + FormatFloat(g.amount);
            in();
            break;
        case GestureKind::Shake:
            if (g.frames != DefaultGestureFrames(g.kind)) text += ' ' + FormatSeconds(g.frames);
            break;
        case GestureKind::Tilt:
            text += ' ' + FormatFloat(g.tilt.x) + ' ' + FormatFloat(g.tilt.y) + ' ' +
                    FormatFloat(g.tilt.z);
            break;
    }
    return text;
}

}  // namespace

std::string WriteReplay(const Replay& replay) {
    std::string text(kReplayFormat);
    text += '\n';
    if (replay.seed) text += "seed " + std::to_string(*replay.seed) + '\n';
    if (replay.screen)
        text +=
            "screen " + FormatFloat(replay.screen->x) + ' ' + FormatFloat(replay.screen->y) + '\n';
    // A note that does not start with '#' or that spans lines is dropped, because its text would
    // otherwise stand in the file as replay lines.
    for (const std::string& note : replay.notes)
        if (note.starts_with('#') && note.find('\n') == std::string::npos) text += note + '\n';
    // Pixel events keep their frames; a named line that starts where the lines above left
    // off (after a wait) is written without one, as a person would write it.
    int64_t cursor = 0;
    // Two lists in frame order are merged. `cursor` is the first frame after everything written so
    // far, and a named line is placed relative to it.
    size_t e = 0, g = 0;
    while (e < replay.events.size() || g < replay.gestures.size()) {
        // On equal frames the pixel event goes first, the same order playback uses.
        bool takeEvent =
            g >= replay.gestures.size() ||
            (e < replay.events.size() && replay.events[e].frame <= replay.gestures[g].frame);
        if (takeEvent) {
            const ReplayEvent& r = replay.events[e++];
            text += WriteEvent(r) + '\n';
            // After a pixel event on frame 30 the cursor is 31: a gesture at 31 follows directly,
            // one at 91 gets "wait 1", and one at 30 has to carry its own frame number.
            cursor = std::max(cursor, r.frame + 1);
            continue;
        }
        const ReplayGesture& gesture = replay.gestures[g++];
        if (gesture.frame >= cursor) {
            if (gesture.frame > cursor)
                text += "wait " + FormatSeconds(gesture.frame - cursor) + '\n';
        } else {
            text += std::to_string(gesture.frame) + ' ';
        }
        text += std::string(GestureName(gesture.kind)) + WriteGestureArgs(gesture) + '\n';
        // The maximum keeps the cursor from moving back when lines overlap. After a hold that ends
        // at 70, an event on frame 20 leaves it at 70.
        cursor = std::max(cursor, gesture.EndFrame());
    }
    if (replay.endFrame) text += std::to_string(*replay.endFrame) + " end\n";
    return text;
}

bool SaveReplayFile(const std::filesystem::path& path, const Replay& replay, std::string& error) {
    // Written beside the target and renamed over it, so a failed write never leaves half
    // a solution behind.
    std::filesystem::path temporary = path;
    // Staying in the target's directory keeps both names on one file system, which a plain rename
    // needs.
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, since Windows can refuse to move a
        // file that is still open. Binary mode keeps '\n' as written on every platform.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::string text = WriteReplay(replay);
        // The stream buffers its output, so a full disk may show only at the flush; without that
        // check a short file could replace a good one.
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) ||
            !out.flush()) {
            error = path.string() + ": cannot be written";
            // A separate error code, because failing to remove the temporary file must not hide
            // the write error.
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built before the removal below, which reuses `ec` and would overwrite the
        // reason.
        error = path.string() + ": cannot be written (" + ec.message() + ")";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace eng
