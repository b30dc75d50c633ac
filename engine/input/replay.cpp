// Reading and writing replay text.
#include "engine/input/replay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>

#include "engine/core/excerpt.h"
#include "engine/input/replay_words.h"

namespace eng {

using namespace replay_text;

namespace {

// Turns replay text into a Replay, and supplies the gesture names, default lengths and ordered
// inserts that go with it. LoadReplayFile checks and reads a file, ParseReplay hands the text to a
// ReplayReader, and the reader takes it line by line: first the format line, then headers, framed
// events and named gestures. Problems are collected as messages with their line, and reading goes
// on after most of them. The reader carries the current frame, the last frame seen and the header
// lines from one line to the next, so lines must be read in order.
constexpr size_t kMaxErrors = 50;
// 64 shifted left by 20 is 67,108,864 bytes, or 64 MiB. The size is tested before the file is read
// into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
// About six months of frames at 60 per second: anything larger is a typing slip.
constexpr int64_t kMaxFrame = 1'000'000'000;
// Shown when an event name is unknown, so it has to be kept in step with the branches of ReadLine.
constexpr std::string_view kEventNames =
    "down, move, up, key, accel, focus, end or a named line: tap, hold, drag, swipe, pinch, "
    "turn, shake, tilt, wait";

// The words are views into `line` and are valid only as long as its text. Counting '\r' as a space
// lets files with CRLF line ends parse the same way.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
    };
    while (i < line.size()) {
        while (i < line.size() && isSpace(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !isSpace(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

/// Words of a named line: a double-quoted word may hold spaces. False on an open quote.
bool SplitQuotedWords(std::string_view line, std::vector<std::string>& words) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        // A quote opens a quoted word only at the start of a word, and the closing quote ends it
        // even with no space after it. A pair of quotes with nothing between gives an empty word,
        // which ReadPlace refuses.
        if (line[i] == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        words.emplace_back(line.substr(start, i - start));
    }
    return true;
}

// The whole word must be a number, so "12x" fails, and from_chars accepts no leading '+'. `out` is
// left alone on failure.
bool ParseInt(std::string_view word, int64_t& out) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    out = value;
    return true;
}

// Covers the full 64-bit range, which ParseInt cannot, and refuses a minus sign.
bool ParseUnsigned(std::string_view word, uint64_t& out) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    out = value;
    return true;
}

// A replay is outside text: a word quoted in a message is cut short and has its control
// bytes escaped, so a binary file named by mistake cannot garble the terminal.
std::string Quote(std::string_view word) {
    return QuotedExcerpt(word);
}

// Compares with GestureName so that each word is spelled in one place. The match is
// case-sensitive, and a new kind must be added to this list before it can be read.
std::optional<GestureKind> GestureFromName(std::string_view name) {
    for (GestureKind kind :
         {GestureKind::Tap, GestureKind::Hold, GestureKind::Drag, GestureKind::Swipe,
          GestureKind::Pinch, GestureKind::Turn, GestureKind::Shake, GestureKind::Tilt})
        if (GestureName(kind) == name) return kind;
    return std::nullopt;
}

class ReplayReader {
  public:
    // Keeps a view of the source name and a reference to the error list, so both must outlive the
    // reader.
    ReplayReader(std::string_view source, std::vector<std::string>& errors)
        : source_(source), errors_(errors) {}

    // Success means that this call added no error; messages already in the list do not count.
    // After a failure `out` may hold the lines that did parse.
    bool Read(std::string_view text, Replay& out) {
        out = Replay{};
        size_t errorsBefore = errors_.size();
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors' byte order mark
        int line = 0;
        size_t pos = 0;
        // The <= gives empty text one pass, so it is reported as lacking the format line. Text
        // that ends in a newline gets one last empty line, which ReadLine skips.
        while (pos <= text.size() && !stopped_) {
            size_t newline = text.find('\n', pos);
            std::string_view content = text.substr(
                pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
            ++line;
            if (line == 1) {
                // Without a valid first line the rest is not read, so a wrong file gives one error
                // instead of one for each line.
                if (!ReadFormatLine(content)) break;
            } else {
                ReadLine(line, content, out);
            }
            if (newline == std::string_view::npos) break;
            pos = newline + 1;
        }
        return errors_.size() == errorsBefore;
    }

  private:
    void Error(int line, const std::string& reason) {
        if (stopped_) return;
        std::string where = source_.empty() ? "line " + std::to_string(line)
                                            : Excerpt(source_, 400) + ":" + std::to_string(line);
        errors_.push_back(where + ": " + reason);
        // The 50th error also adds the closing message and sets stopped_, which ends the loop in
        // Read and silences further calls.
        if (++count_ >= kMaxErrors) {
            errors_.push_back(where + ": too many errors, stopping here");
            stopped_ = true;
        }
    }

    bool ReadFormatLine(std::string_view content) {
        auto words = SplitWords(content);
        if (words.size() == 1 && words[0] == kReplayFormat) return true;
        // A matching prefix means a replay in another format, which deserves a different message
        // from a file that is no replay at all.
        if (!words.empty() && words[0].starts_with("pondra-replay/"))
            Error(1, "unsupported format " + Quote(words[0]) + " (this build reads " +
                         std::string(kReplayFormat) + ")");
        else
            Error(1, "not a replay: the first line must be " + Quote(kReplayFormat));
        return false;
    }

    void ReadLine(int line, std::string_view content, Replay& out) {
        auto words = SplitWords(content);
        if (words.empty()) return;
        // '#' marks a comment only at the start of a line; later in a line it is part of the
        // arguments. Comments ahead of the first event are kept as notes, with the '#' and without
        // the surrounding spaces.
        if (words[0].starts_with('#')) {
            if (!seenEvent_) {
                while (!content.empty() && IsSpace(content.back())) content.remove_suffix(1);
                while (!content.empty() && IsSpace(content.front())) content.remove_prefix(1);
                out.notes.emplace_back(content);
            }
            return;
        }
        if (words[0] == "seed" || words[0] == "screen") {
            ReadHeader(line, words, out);
            return;
        }
        char first = words[0][0];
        // A sign counts as the start of a frame, so "-5 down 0 1 1" is told that its frame is
        // wrong and not that the line is unknown.
        const bool framed = (first >= '0' && first <= '9') || first == '-' || first == '+';
        if (!framed && !GestureFromName(words[0]) && words[0] != "wait" && words[0] != "end") {
            if (IsPixelEvent(words[0]))
                Error(line, Quote(words[0]) + " lines start with their frame: <frame> " +
                                std::string(words[0]) + " ...");
            else
                Error(line, "unknown line " + Quote(words[0]) +
                                ": expected \"<frame> <event> ...\", a named line (tap, hold, "
                                "drag, swipe, pinch, turn, shake, tilt, wait), \"seed\" or "
                                "\"screen\"");
            return;
        }
        // A line without a frame starts where the previous ones left off: after an event on frame
        // 10 the cursor is 11, so a bare "tap" begins on 11.
        int64_t frame = cursor_;
        if (framed) {
            if (!ParseInt(words[0], frame) || frame < 0 || frame > kMaxFrame) {
                Error(line, Quote(words[0]) + " is not a frame number (0 to " +
                                std::to_string(kMaxFrame) + ")");
                return;
            }
            if (words.size() < 2) {
                Error(line, "frame " + std::to_string(frame) + " has no event");
                return;
            }
        }
        // Blank lines and comments have already returned above, so they may still follow "end".
        if (endLine_ != 0) {
            Error(line, "nothing may follow \"end\" (line " + std::to_string(endLine_) + ")");
            return;
        }
        // Equal frames are allowed, and the test looks at where earlier lines start, not where
        // they end. After "20 drag A -> B" a key event on frame 25 is accepted, even while the
        // drag is running.
        if (frame < lastFrame_) {
            Error(line, "frame " + std::to_string(frame) + " comes before frame " +
                            std::to_string(lastFrame_) + " of line " +
                            std::to_string(lastFrameLine_) + ": frames never go back");
            return;
        }
        const size_t nameAt = framed ? 1 : 0;
        // Arguments start after the name, which is word 1 on a framed line and word 0 otherwise.
        // With nothing after the name this is an empty span.
        std::span<const std::string_view> args(words.data() + nameAt + 1,
                                               words.size() - nameAt - 1);
        std::string_view name = words[nameAt];
        std::optional<InputEvent> event;
        if (name == "down" || name == "move" || name == "up")
            event = ReadPointer(line, name, args);
        else if (name == "key")
            event = ReadKey(line, args);
        else if (name == "accel")
            event = ReadAccel(line, args);
        else if (name == "focus")
            event = ReadFocus(line, args);
        else if (name == "end") {
            if (!args.empty()) Error(line, "\"end\" takes nothing after it");
            // A bare "end" uses the cursor, so after a single event on frame 10 the replay ends on
            // frame 11.
            out.endFrame = frame;
            endLine_ = line;
        } else if (name == "wait") {
            // "wait" has no frame of its own, so it returns before the ordering state below is
            // updated.
            if (framed) {
                Error(line, "\"wait\" counts from the line above and takes no frame");
                return;
            }
            ReadWait(line, args);
            return;
        } else if (std::optional<GestureKind> kind = GestureFromName(name)) {
            ReadGesture(line, frame, *kind, content, out);
        } else {
            Error(line,
                  "unknown event " + Quote(name) + " (expected " + std::string(kEventNames) + ")");
        }
        // Even a malformed event keeps the ordering checks honest for the lines after it.
        lastFrame_ = frame;
        lastFrameLine_ = line;
        seenEvent_ = true;
        // Only plain events are stored here; ReadGesture stores gestures and moves the cursor
        // itself. Because frames never go back, appending keeps the events in frame order, which
        // LastFrame relies on.
        if (event) {
            cursor_ = std::max(cursor_, frame + 1);
            out.events.push_back({frame, std::move(*event), line});
        }
    }

    static bool IsPixelEvent(std::string_view name) {
        return name == "down" || name == "move" || name == "up" || name == "key" ||
               name == "accel" || name == "focus";
    }

    void ReadWait(int line, std::span<const std::string_view> args) {
        double seconds = 0.0;
        if (args.size() != 1 || !ReadSeconds(line, args[0], seconds, false)) {
            if (args.size() != 1) Error(line, "\"wait\" takes seconds: wait <seconds>");
            return;
        }
        // Moves the cursor only, so consecutive waits add up and a following framed line is
        // unaffected.
        cursor_ += SecondsToFrames(seconds);
        // A wait also closes the header: "seed" and "screen" are refused after it, and comments
        // are no longer kept as notes.
        seenEvent_ = true;
    }

    /// Seconds from 0 (or above 0 unless `zeroAllowed`) to the frame limit.
    bool ReadSeconds(int line, std::string_view word, double& out, bool positive = true) {
        float value = 0.0f;
        // The largest frame number expressed in seconds, so that a huge value is refused before it
        // is turned into frames.
        const double limit = static_cast<double>(kMaxFrame) / kFramesPerSecond;
        if (!ParseFinite(word, value) || value < 0.0f || (positive && value <= 0.0f) ||
            value > limit) {
            Error(line, Quote(word) + " is not a number of seconds (" +
                            (positive ? "above 0" : "from 0") + ")");
            return false;
        }
        out = value;
        return true;
    }

    /// A named line; `content` is read again with quotes honoured.
    void ReadGesture(int line, int64_t frame, GestureKind kind, std::string_view content,
                     Replay& out) {
        std::vector<std::string> words;
        if (!SplitQuotedWords(content, words)) {
            Error(line, "a name in double quotes is not closed");
            return;
        }
        // The name may follow a frame number, as in "20 drag A -> B", where it is word 1. ReadLine
        // has already matched it as the first or second word, so the search finds it.
        size_t nameAt = 0;
        while (nameAt < words.size() && GestureName(kind) != words[nameAt]) ++nameAt;
        std::vector<std::string> args(words.begin() + static_cast<std::ptrdiff_t>(nameAt) + 1,
                                      words.end());
        ReplayGesture gesture;
        gesture.frame = frame;
        gesture.kind = kind;
        gesture.line = line;
        if (!ReadGestureArgs(line, gesture, args)) return;
        // The next line without a frame starts after this gesture. Taking the maximum keeps a
        // short gesture from pulling the cursor back into a longer one that began earlier.
        cursor_ = std::max(cursor_, gesture.EndFrame());
        out.gestures.push_back(std::move(gesture));
    }

    bool ReadPlace(int line, const std::string& word, ReplayPoint& out) {
        // The quotes are gone by now, so "->" and "in" are refused as names even when they were
        // quoted.
        if (word == "->" || word == "in" || word.empty()) {
            Error(line, "expected an object's name or <x>,<y> where " + Quote(word) + " is");
            return false;
        }
        Vec2 pixel;
        // Coordinates are tried first, so a name that reads as <x>,<y> is taken as a pixel
        // position.
        if (ParsePixelPoint(word, pixel)) {
            out = ReplayPoint::Pixel(pixel);
            return true;
        }
        if (!IsReplayObjectName(word)) {
            Error(line, "an object's name has no control characters or quotes");
            return false;
        }
        out = ReplayPoint::Object(word);
        return true;
    }

    /// Takes a trailing "in <seconds>" off `args` into `frames`; false on a bad one.
    bool ReadDuration(int line, std::vector<std::string>& args, int64_t& frames) {
        // The word "in" counts only as the second to last argument. Without it `frames` keeps the
        // caller's value and the call succeeds, leaving the caller to use the default length.
        if (args.size() < 2 || args[args.size() - 2] != "in") return true;
        double seconds = 0.0;
        if (!ReadSeconds(line, args.back(), seconds)) return false;
        frames = SecondsToFrames(seconds);
        if (frames < 2) {
            Error(line, "\"in\" needs at least 2 frames (0.034 s)");
            return false;
        }
        // Dropping the two words lets callers count just their own arguments: A -> B in 0.5
        // shrinks from five words to three.
        args.resize(args.size() - 2);
        return true;
    }

    bool Usage(int line, GestureKind kind) {
        // Indexed by the enumerator's value, so the entries must stay in the order in which
        // GestureKind declares its kinds.
        static constexpr std::string_view kUsage[] = {
            "tap <at>",
            "hold <at> <seconds>",
            "drag <at> -> <at> [-> <at> ...] [in <seconds>]",
            "swipe left|right|up|down [<at>] [in <seconds>]",
            "pinch <at> <factor> [in <seconds>]",
            "turn <at> <degrees> [in <seconds>]",
            "shake [<seconds>]",
            "tilt <x> <y> <z>",
        };
        std::string usage(kUsage[static_cast<int>(kind)]);
        if (usage.find("<at>") != std::string::npos)
            usage += " (<at> is an object's name or <x>,<y>)";
        // The result is false in every case, so a caller can report the error and fail in a single
        // return.
        Error(line, "expected " + usage);
        return false;
    }

    bool ReadGestureArgs(int line, ReplayGesture& g, std::vector<std::string> args) {
        // -1 stands for no "in" given. ReadDuration accepts nothing below 2 frames, so the
        // duration > 0 tests below tell the two apart.
        int64_t duration = -1;
        switch (g.kind) {
            case GestureKind::Tap:
                if (args.size() != 1) return Usage(line, g.kind);
                g.points.resize(1);
                g.frames = DefaultGestureFrames(g.kind);
                return ReadPlace(line, args[0], g.points[0]);
            case GestureKind::Hold: {
                if (args.size() != 2) return Usage(line, g.kind);
                g.points.resize(1);
                double seconds = 0.0;
                if (!ReadPlace(line, args[0], g.points[0]) || !ReadSeconds(line, args[1], seconds))
                    return false;
                // At least one frame, even if a very short time converts to none.
                g.frames = std::max<int64_t>(SecondsToFrames(seconds), 1);
                return true;
            }
            case GestureKind::Drag: {
                if (!ReadDuration(line, args, duration)) return false;
                // Places joined by arrows make an odd number of words: two places need 3 and three
                // need 5. An even count means that a place or an arrow is missing or extra.
                if (args.size() < 3 || args.size() % 2 == 0) return Usage(line, g.kind);
                for (size_t i = 0; i < args.size(); i += 2) {
                    if (i > 0 && args[i - 1] != "->") return Usage(line, g.kind);
                    ReplayPoint point;
                    if (!ReadPlace(line, args[i], point)) return false;
                    g.points.push_back(std::move(point));
                }
                // A path has one stretch fewer than it has points, so A -> B -> C is timed as two
                // stretches.
                g.frames =
                    duration > 0 ? duration : DefaultGestureFrames(g.kind, g.points.size() - 1);
                return true;
            }
            case GestureKind::Swipe: {
                if (!ReadDuration(line, args, duration)) return false;
                if (args.empty() || args.size() > 2) return Usage(line, g.kind);
                bool known = false;
                for (SwipeDirection d : {SwipeDirection::Left, SwipeDirection::Right,
                                         SwipeDirection::Up, SwipeDirection::Down})
                    if (SwipeDirectionName(d) == args[0]) {
                        g.direction = d;
                        known = true;
                    }
                if (!known) return Usage(line, g.kind);
                // The starting place is optional; without one the point list stays empty.
                if (args.size() == 2) {
                    g.points.resize(1);
                    if (!ReadPlace(line, args[1], g.points[0])) return false;
                }
                g.frames = duration > 0 ? duration : DefaultGestureFrames(g.kind);
                return true;
            }
            case GestureKind::Pinch:
            case GestureKind::Turn: {
                if (!ReadDuration(line, args, duration)) return false;
                if (args.size() != 2) return Usage(line, g.kind);
                g.points.resize(1);
                if (!ReadPlace(line, args[0], g.points[0])) return false;
                const bool pinch = g.kind == GestureKind::Pinch;
                // A pinch factor must be above 0. A turn may go either way but not by 0, and 3600
                // degrees is ten full turns.
                if (!ParseFinite(args[1], g.amount) || (pinch && g.amount <= 0.0f) ||
                    (!pinch && (g.amount == 0.0f || std::fabs(g.amount) > 3600.0f))) {
                    Error(line, Quote(args[1]) + (pinch ? " is not a factor above 0"
                                                        : " is not a turn in degrees (not 0, "
                                                          "at most 3600 either way)"));
                    return false;
                }
                // The amount matters for a turn, whose default grows with the angle; the default
                // for a pinch ignores it.
                g.frames = duration > 0 ? duration : DefaultGestureFrames(g.kind, 1, g.amount);
                return true;
            }
            case GestureKind::Shake: {
                if (args.size() > 1) return Usage(line, g.kind);
                double seconds = 0.0;
                if (args.size() == 1 && !ReadSeconds(line, args[0], seconds)) return false;
                // No argument means the default length. A given time is held to at least one
                // frame, as for a hold.
                g.frames = args.empty() ? DefaultGestureFrames(g.kind)
                                        : std::max<int64_t>(SecondsToFrames(seconds), 1);
                return true;
            }
            case GestureKind::Tilt: {
                if (args.size() != 3) return Usage(line, g.kind);
                for (int i = 0; i < 3; ++i) {
                    // Binds to x, y or z in turn, so ReadNumber writes straight into the gesture
                    // and the loop stops at the first bad number.
                    float& axis = i == 0 ? g.tilt.x : i == 1 ? g.tilt.y : g.tilt.z;
                    if (!ReadNumber(line, args[static_cast<size_t>(i)], axis)) return false;
                }
                g.frames = 0;
                return true;
            }
        }
        return false;
    }

    void ReadHeader(int line, const std::vector<std::string_view>& words, Replay& out) {
        bool isSeed = words[0] == "seed";
        // Both headers share the check for repeats through this reference. Zero means not seen
        // yet, which works because line numbers start at 1.
        int& firstLine = isSeed ? seedLine_ : screenLine_;
        if (seenEvent_) {
            Error(line, Quote(words[0]) + " must come before the first event");
            return;
        }
        if (firstLine != 0) {
            Error(line, "second " + Quote(words[0]) + " (the first is on line " +
                            std::to_string(firstLine) + ")");
            return;
        }
        // Noted before the values are checked, so a malformed "seed" still counts as the first and
        // a second one is reported as a repeat.
        firstLine = line;
        if (isSeed) {
            uint64_t seed = 0;
            if (words.size() != 2 || !ParseUnsigned(words[1], seed))
                Error(line, "\"seed\" takes one whole number: seed <n>");
            else
                out.seed = seed;
            return;
        }
        float width = 0.0f, height = 0.0f;
        if (words.size() != 3 || !ParseFinite(words[1], width) || !ParseFinite(words[2], height) ||
            width <= 0.0f || height <= 0.0f)
            Error(line,
                  "\"screen\" takes a width and a height in pixels, both above 0: screen <w> <h>");
        else
            out.screen = Vec2{width, height};
    }

    std::optional<InputEvent> ReadPointer(int line, std::string_view name,
                                          std::span<const std::string_view> args) {
        if (args.size() != 3) {
            Error(line, Quote(name) + " takes a pointer id and a position: <frame> " +
                            std::string(name) + " <id> <x> <y>");
            return std::nullopt;
        }
        int64_t id = 0;
        // The id is read as 64 bits and limited before the cast, so 3000000000 is refused instead
        // of wrapping to a negative id.
        if (!ParseInt(args[0], id) || id < 0 || id > std::numeric_limits<int32_t>::max()) {
            Error(line, Quote(args[0]) + " is not a pointer id (a whole number from 0)");
            return std::nullopt;
        }
        Vec2 position;
        // Stops at the first bad coordinate, so a line gives one error even if both are wrong.
        if (!ReadNumber(line, args[1], position.x) || !ReadNumber(line, args[2], position.y))
            return std::nullopt;
        int pointer = static_cast<int>(id);
        if (name == "down") return InputEvent::PointerDown(pointer, position);
        if (name == "up") return InputEvent::PointerUp(pointer, position);
        return InputEvent::PointerMove(pointer, position);
    }

    std::optional<InputEvent> ReadKey(int line, std::span<const std::string_view> args) {
        if (args.size() != 2 || (args[0] != "down" && args[0] != "up")) {
            Error(line, "\"key\" takes down or up and a key name: <frame> key down Escape");
            return std::nullopt;
        }
        if (!IsValidKeyName(args[1])) {
            Error(line, Quote(args[1]) + " is not a key name");
            return std::nullopt;
        }
        // The name is kept as written, case included; the input system compares keys without
        // regard to case.
        std::string key(args[1]);
        return args[0] == "down" ? InputEvent::KeyDown(std::move(key))
                                 : InputEvent::KeyUp(std::move(key));
    }

    std::optional<InputEvent> ReadAccel(int line, std::span<const std::string_view> args) {
        if (args.size() != 3) {
            Error(line, "\"accel\" takes three numbers in g: <frame> accel <x> <y> <z>");
            return std::nullopt;
        }
        Vec3 g;
        if (!ReadNumber(line, args[0], g.x) || !ReadNumber(line, args[1], g.y) ||
            !ReadNumber(line, args[2], g.z))
            return std::nullopt;
        return InputEvent::Acceleration(g);
    }

    std::optional<InputEvent> ReadFocus(int line, std::span<const std::string_view> args) {
        if (args.size() != 1 || (args[0] != "gained" && args[0] != "lost")) {
            Error(line, "\"focus\" takes gained or lost: <frame> focus lost");
            return std::nullopt;
        }
        return InputEvent::Focus(args[0] == "gained");
    }

    bool ReadNumber(int line, std::string_view word, float& out) {
        // ParseFinite decides what counts as a number; this wrapper adds the message with the
        // line.
        if (ParseFinite(word, out)) return true;
        Error(line, Quote(word) + " is not a number");
        return false;
    }

    std::string_view source_;
    std::vector<std::string>& errors_;
    // Errors from this reader alone, so messages already in the caller's list do not use up the
    // limit.
    size_t count_ = 0;
    bool stopped_ = false;
    // The start of the last framed or named line, kept with its line number for the ordering
    // error. It differs from cursor_, which moves past the end of gestures and waits.
    int64_t lastFrame_ = 0;
    int lastFrameLine_ = 0;
    int64_t cursor_ = 0;  // where a line without a frame starts
    // Here and in the two fields below, 0 means that no such line has been read.
    int endLine_ = 0;
    int seedLine_ = 0;
    int screenLine_ = 0;
    bool seenEvent_ = false;
};

}  // namespace

int64_t DefaultGestureFrames(GestureKind kind, size_t stretches, float degrees) {
    switch (kind) {
        case GestureKind::Tap:
            return 1;
        case GestureKind::Hold:
            return 60;
        case GestureKind::Drag:
            // 18 frames for each stretch plus the settling frames and one more. A count of 0 is
            // treated as 1, so three points give 36 moving frames.
            return 18 * static_cast<int64_t>(std::max<size_t>(stretches, 1)) + kSettleFrames + 1;
        case GestureKind::Swipe:
            return 12;
        case GestureKind::Pinch:
            return 42;
        case GestureKind::Turn:
            // 30 frames for each quarter turn, with the sign ignored: 45 degrees gives 15 and -180
            // gives 60. One degree rounds to 0 and is raised to 1, before the settling frames and
            // one more are added.
            return std::max<int64_t>(
                       std::llround(30.0 * std::fabs(static_cast<double>(degrees)) / 90.0), 1) +
                   kSettleFrames + 1;
        case GestureKind::Shake:
            return 12;
        case GestureKind::Tilt:
            return 0;
    }
    return 1;
}

// These words are the file syntax itself, because the reader matches lines against them. Changing
// one changes which replays can be read.
std::string_view GestureName(GestureKind kind) {
    switch (kind) {
        case GestureKind::Tap:
            return "tap";
        case GestureKind::Hold:
            return "hold";
        case GestureKind::Drag:
            return "drag";
        case GestureKind::Swipe:
            return "swipe";
        case GestureKind::Pinch:
            return "pinch";
        case GestureKind::Turn:
            return "turn";
        case GestureKind::Shake:
            return "shake";
        case GestureKind::Tilt:
            return "tilt";
    }
    return "tap";
}

// The reader compares a swipe's first argument with these words, so they too are part of the
// syntax.
std::string_view SwipeDirectionName(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Left:
            return "left";
        case SwipeDirection::Right:
            return "right";
        case SwipeDirection::Up:
            return "up";
        case SwipeDirection::Down:
            return "down";
    }
    return "left";
}

// A double quote is refused because quoted words have no escape: the next quote always closes the
// word. The cast keeps bytes above 0x7f, as in UTF-8 names, from being negative and taken for
// control characters. Spaces are allowed.
bool IsReplayObjectName(std::string_view name) {
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        return c == '"' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

int64_t Replay::LastFrame() const {
    // An explicit end wins, even when an event or gesture runs past it.
    if (endFrame) return *endFrame;
    // Events are in frame order, so the last one is enough. Gestures are all checked, since an
    // early long one can outlast a later short one. With neither, the result is -1.
    int64_t last = events.empty() ? -1 : events.back().frame;
    for (const ReplayGesture& g : gestures) last = std::max(last, g.EndFrame() - 1);
    return last;
}

void Replay::Add(int64_t frame, InputEvent event) {
    auto at = std::upper_bound(events.begin(), events.end(), frame,
                               [](int64_t f, const ReplayEvent& e) { return f < e.frame; });
    events.insert(at, ReplayEvent{frame, std::move(event), 0});
}

void Replay::Add(ReplayGesture gesture) {
    // The same ordering rule as for events: by starting frame, with ties in the order added.
    auto at = std::upper_bound(gestures.begin(), gestures.end(), gesture.frame,
                               [](int64_t f, const ReplayGesture& g) { return f < g.frame; });
    gestures.insert(at, std::move(gesture));
}

std::string Replay::Where(int line, int64_t frame) const {
    if (line <= 0) return (source.empty() ? "" : source + ": ") + "frame " + std::to_string(frame);
    return source.empty() ? "line " + std::to_string(line) : source + ":" + std::to_string(line);
}

bool ParseReplay(std::string_view text, Replay& out, std::vector<std::string>& errors,
                 std::string_view sourceName) {
    ReplayReader reader(sourceName, errors);
    bool ok = reader.Read(text, out);
    // Set after Read, which resets `out` when it starts, and set on failure too.
    out.source = std::string(sourceName);
    return ok;
}

bool LoadReplayFile(const std::filesystem::path& path, Replay& out,
                    std::vector<std::string>& errors) {
    // With an error code, file_size reports a missing or unreadable path here instead of throwing.
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        errors.push_back(path.string() + ": cannot be read (" + ec.message() + ")");
        return false;
    }
    if (size > kMaxFileBytes) {
        errors.push_back(path.string() + ": larger than " + std::to_string(kMaxFileBytes >> 20) +
                         " MiB, not a replay");
        return false;
    }
    // Binary mode hands over the bytes unchanged; the word splitter deals with carriage returns.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        // Streaming an empty buffer sets the fail bit, so an empty file arrives here too. It is
        // parsed as empty text and gets the message about the missing first line rather than a
        // read error.
        if (size == 0) return ParseReplay("", out, errors, path.string());
        errors.push_back(path.string() + ": cannot be read");
        return false;
    }
    return ParseReplay(text.str(), out, errors, path.string());
}

}  // namespace eng
