// Reading and writing replay text.
#include "engine/input/replay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>

namespace eng {

namespace {

// Converts replays between text and the Replay struct, and loads and saves them as files.
// ReplayReader checks the format line first, then handles each line by itself, collecting errors
// instead of stopping at the first; the counters it carries from line to line enforce the order of
// headers, frames and the end. WriteReplay emits the same grammar but checks nothing, so for its
// text to read back the events must already be in frame order and hold valid key names.
constexpr size_t kMaxErrors = 50;
// 64 shifted left by 20 is 64 MiB. LoadReplayFile tests it before reading, so an oversized file is
// never pulled into memory.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
// About six months of frames at 60 per second: anything larger is a typing slip.
constexpr int64_t kMaxFrame = 1'000'000'000;
constexpr std::string_view kEventNames = "down, move, up, key, accel, focus or end";

// The words are views into the line, so the text must outlive them. A '\r' counts as a blank,
// which lets files with CRLF line ends read like any other.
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
        // Trailing blanks leave start at the end of the line with nothing behind it, and this test
        // keeps an empty word out. Later code can therefore read words[0][0] without a length
        // check.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be used up: "12a" fails although 12 would parse. from_chars reports overflow
// through ec and takes no leading '+', so "+5" fails too. On failure out is left as it was.
bool ParseInt(std::string_view word, int64_t& out) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    out = value;
    return true;
}

// For an unsigned type from_chars does not accept a minus sign, so "-1" is refused instead of
// wrapping to a huge seed.
bool ParseUnsigned(std::string_view word, uint64_t& out) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return false;
    out = value;
    return true;
}

// from_chars also understands "inf" and "nan", hence the finite test. Unlike stream input it
// ignores the locale, so the decimal mark is always a point.
bool ParseFinite(std::string_view word, float& out) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

std::string Quote(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

std::string FormatFloat(float value) {
    char buffer[32] = {};
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Holds the state of one pass over one text. Read does not reset the counters and flags, so each
// text needs a fresh reader.
class ReplayReader {
  public:
    ReplayReader(std::string_view source, std::vector<std::string>& errors)
        : source_(source), errors_(errors) {}

    bool Read(std::string_view text, Replay& out) {
        out = Replay{};
        // The caller's list may already hold errors from other files, so success means that it did
        // not grow. On failure out keeps the lines that did parse.
        size_t errorsBefore = errors_.size();
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors' byte order mark
        int line = 0;
        size_t pos = 0;
        // With <= an empty text still yields one empty line, so it is reported as lacking the
        // format line instead of passing as an empty replay.
        while (pos <= text.size() && !stopped_) {
            size_t newline = text.find('\n', pos);
            std::string_view content = text.substr(
                pos, newline == std::string_view::npos ? std::string_view::npos : newline - pos);
            ++line;
            if (line == 1) {
                // With a wrong first line the rest is not read, which spares the user an error for
                // each line of some unrelated file.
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
                                            : std::string(source_) + ":" + std::to_string(line);
        errors_.push_back(where + ": " + reason);
        // The 50th error adds one closing entry and sets stopped_, which silences later errors and
        // ends the loop in Read. One text thus adds at most 51 entries.
        if (++count_ >= kMaxErrors) {
            errors_.push_back(where + ": too many errors, stopping here");
            stopped_ = true;
        }
    }

    bool ReadFormatLine(std::string_view content) {
        auto words = SplitWords(content);
        if (words.size() == 1 && words[0] == kReplayFormat) return true;
        // A matching prefix with a different ending is reported as an unsupported format, anything
        // else as not being a replay.
        if (!words.empty() && words[0].starts_with("pondra-replay/"))
            Error(1, "unsupported format " + Quote(words[0]) + " (this build reads " +
                         std::string(kReplayFormat) + ")");
        else
            Error(1, "not a replay: the first line must be " + Quote(kReplayFormat));
        return false;
    }

    void ReadLine(int line, std::string_view content, Replay& out) {
        auto words = SplitWords(content);
        // Only a '#' at the start of the first word makes a comment. Further along it is part of
        // an ordinary word, so an event line cannot carry a trailing remark.
        if (words.empty() || words[0].starts_with('#')) return;
        if (words[0] == "seed" || words[0] == "screen") {
            ReadHeader(line, words, out);
            return;
        }
        char first = words[0][0];
        // Signs are let through so that "-5" gets the message about frame numbers below instead of
        // being called an unknown line.
        if (!(first >= '0' && first <= '9') && first != '-' && first != '+') {
            Error(line, "unknown line " + Quote(words[0]) +
                            ": expected \"<frame> <event> ...\", \"seed\" or \"screen\"");
            return;
        }
        int64_t frame = 0;
        if (!ParseInt(words[0], frame) || frame < 0 || frame > kMaxFrame) {
            Error(line, Quote(words[0]) + " is not a frame number (0 to " +
                            std::to_string(kMaxFrame) + ")");
            return;
        }
        if (words.size() < 2) {
            Error(line, "frame " + std::to_string(frame) + " has no event");
            return;
        }
        // Line numbers start at 1, so 0 can stand for "no end seen yet". A second "end" is caught
        // here as well.
        if (endLine_ != 0) {
            Error(line, "nothing may follow \"end\" (line " + std::to_string(endLine_) + ")");
            return;
        }
        // Equal frames are fine, and events of one frame keep the order of their lines. After
        // frame 12, another 12 passes and 11 is refused.
        if (frame < lastFrame_) {
            Error(line, "frame " + std::to_string(frame) + " comes before frame " +
                            std::to_string(lastFrame_) + " of line " +
                            std::to_string(lastFrameLine_) + ": frames never go back");
            return;
        }
        // The size test above guarantees two words, so begin() + 2 is at most end() and the span
        // may be empty.
        std::span<const std::string_view> args(words.begin() + 2, words.end());
        std::string_view name = words[1];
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
            // The end still takes effect after this error, so lines behind it go on being
            // reported.
            if (!args.empty()) Error(line, "\"end\" takes nothing after it");
            out.endFrame = frame;
            endLine_ = line;
        } else {
            Error(line,
                  "unknown event " + Quote(name) + " (expected " + std::string(kEventNames) + ")");
        }
        // Even a malformed event keeps the ordering checks honest for the lines after it.
        lastFrame_ = frame;
        lastFrameLine_ = line;
        seenEvent_ = true;
        // The line number stays with the event; events added in code or by the recorder carry 0
        // instead.
        if (event) out.events.push_back({frame, std::move(*event), line});
    }

    void ReadHeader(int line, const std::vector<std::string_view>& words, Replay& out) {
        bool isSeed = words[0] == "seed";
        // The reference selects the counter for this kind of header, so "seed" and "screen" may
        // each appear once, in either order.
        int& firstLine = isSeed ? seedLine_ : screenLine_;
        // The flag is also set by malformed or unknown events and by "end", once their frame
        // number has passed the checks.
        if (seenEvent_) {
            Error(line, Quote(words[0]) + " must come before the first event");
            return;
        }
        if (firstLine != 0) {
            Error(line, "second " + Quote(words[0]) + " (the first is on line " +
                            std::to_string(firstLine) + ")");
            return;
        }
        // Noted before the values are checked, so a second "seed" is an error even when the first
        // one was malformed.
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
        // The range is tested on the 64-bit value before the cast to int: 2147483648 is refused
        // here instead of being narrowed to something else.
        if (!ParseInt(args[0], id) || id < 0 || id > std::numeric_limits<int32_t>::max()) {
            Error(line, Quote(args[0]) + " is not a pointer id (a whole number from 0)");
            return std::nullopt;
        }
        Vec2 position;
        // The test stops at the first bad coordinate, so a line with two of them reports one
        // error.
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
        // SplitWords cuts only at blanks, so a word can still contain a control character such as
        // 0x01; this is where it is refused.
        if (!IsValidKeyName(args[1])) {
            Error(line, Quote(args[1]) + " is not a key name");
            return std::nullopt;
        }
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
        // As with positions, only the first bad number of the line is reported.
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
        if (ParseFinite(word, out)) return true;
        Error(line, Quote(word) + " is not a number");
        return false;
    }

    std::string_view source_;
    std::vector<std::string>& errors_;
    size_t count_ = 0;
    bool stopped_ = false;
    int64_t lastFrame_ = 0;
    int lastFrameLine_ = 0;
    int endLine_ = 0;
    int seedLine_ = 0;
    int screenLine_ = 0;
    bool seenEvent_ = false;
};

}  // namespace

// An explicit end wins: with the last event on frame 90 and an end of 120 the result is 120.
// Otherwise the last event counts, which relies on events being in frame order; -1 means there is
// no frame at all.
int64_t Replay::LastFrame() const {
    if (endFrame) return *endFrame;
    return events.empty() ? -1 : events.back().frame;
}

void Replay::Add(int64_t frame, InputEvent event) {
    // The insert goes behind events of the same frame, so calls for one frame keep their order.
    // Adding frame 5 to 3, 5, 5, 8 puts it just before the 8. The search needs the list to be
    // sorted already.
    auto at = std::upper_bound(events.begin(), events.end(), frame,
                               [](int64_t f, const ReplayEvent& e) { return f < e.frame; });
    events.insert(at, ReplayEvent{frame, std::move(event), 0});
}

bool ParseReplay(std::string_view text, Replay& out, std::vector<std::string>& errors,
                 std::string_view sourceName) {
    ReplayReader reader(sourceName, errors);
    return reader.Read(text, out);
}

bool LoadReplayFile(const std::filesystem::path& path, Replay& out,
                    std::vector<std::string>& errors) {
    std::error_code ec;
    // The overload with an error code does not throw, so a missing file becomes an entry in
    // errors.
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
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (!in || !(text << in.rdbuf())) {
        // Streaming an empty buffer sets the fail bit, so an empty file lands in this branch
        // although nothing went wrong. Parsing "" gives it the usual message about the first line.
        if (size == 0) return ParseReplay("", out, errors, path.string());
        errors.push_back(path.string() + ": cannot be read");
        return false;
    }
    return ParseReplay(text.str(), out, errors, path.string());
}

std::string WriteReplay(const Replay& replay) {
    std::string text(kReplayFormat);
    text += '\n';
    // The headers have to come before the events, because the reader refuses them afterwards.
    if (replay.seed) text += "seed " + std::to_string(*replay.seed) + '\n';
    if (replay.screen)
        text +=
            "screen " + FormatFloat(replay.screen->x) + ' ' + FormatFloat(replay.screen->y) + '\n';
    for (const ReplayEvent& r : replay.events) {
        const InputEvent& e = r.event;
        text += std::to_string(r.frame);
        switch (e.type) {
            case InputEventType::PointerDown:
            case InputEventType::PointerMove:
            case InputEventType::PointerUp: {
                // The names carry their own blanks, so the line comes out as, for example, "12
                // down 0 100 50".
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
        text += '\n';
    }
    // Written last, since the reader accepts nothing after it. An endFrame below the last event's
    // frame would make the text unreadable, as frames may not go back.
    if (replay.endFrame) text += std::to_string(*replay.endFrame) + " end\n";
    return text;
}

bool SaveReplayFile(const std::filesystem::path& path, const Replay& replay, std::string& error) {
    // Written beside the target and renamed over it, so a failed write never leaves half
    // a solution behind.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, which matters on Windows, where an
        // open file generally cannot be renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        std::string text = WriteReplay(replay);
        // The flush pushes buffered bytes out now, so that a full disk shows up here, while the
        // old file is still untouched.
        if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) ||
            !out.flush()) {
            error = path.string() + ": cannot be written";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    // The temporary file lies in the same folder, so the rename normally stays within one file
    // system. It replaces an existing file at the target.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = path.string() + ": cannot be written (" + ec.message() + ")";
        // Reusing ec is fine only because the message above has already been built from it.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace eng
