// JSON text to a document through the library's event parser (which keeps its own stack
// and never recurses), building the tree here so that depth and repeated keys are seen.
#include "engine/core/json_reader.h"

#include <utility>

namespace eng {
namespace {

using Json = nlohmann::json;

/// The library's message after its "[json.exception.parse_error.101] " tag and, for a
/// syntax error, after its own "parse error at line 1, column 5: " (ours counts the same
/// way but says it in the file's terms first).
std::string Explanation(const Json::exception& e) {
    std::string what = e.what();
    if (!what.empty() && what.front() == '[') {
        const size_t end = what.find("] ");
        if (end != std::string::npos) what.erase(0, end + 2);
    }
    if (what.rfind("parse error", 0) == 0) {
        const size_t colon = what.find(": ");
        if (colon != std::string::npos) what.erase(0, colon + 2);
    }
    // The library quotes what it last read, which may be a whole line of someone's data.
    return Excerpt(what, 160);
}

/// Where the first array or object deeper than `limit` opens (a byte offset), skipping
/// strings; the event parser does not say where it stopped.
size_t OffsetBeyondDepth(std::string_view text, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

class TreeBuilder {
  public:
    explicit TreeBuilder(size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        return Put(Json(value));
    }
    bool string(Json::string_t& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(Json::string_t& name) {
        Level& top = levels_.back();
        auto& members = top.value->get_ref<Json::object_t&>();
        auto [it, inserted] = members.try_emplace(name);
        if (!inserted) {
            repeated_.push_back(PointerOfOpenLevels() + "/" + JsonPointerToken(name));
            it->second = Json();  // the last value given wins, as in any reader
        }
        top.slot = &it->second;
        top.key = name;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& lastToken, const Json::exception& e) {
        failed_ = true;
        // A syntax error counts the bytes read up to the faulty one; a number out of range
        // is reported once it has been read whole, so it is placed at its first digit.
        constexpr int kNumberOutOfRange = 406;
        failureOffset_ = position > 0 ? position - 1 : 0;
        if (e.id == kNumberOutOfRange && position >= lastToken.size())
            failureOffset_ = position - lastToken.size();
        failure_ = Explanation(e);
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    bool failed() const { return failed_; }
    size_t failureOffset() const { return failureOffset_; }
    const std::string& failure() const { return failure_; }
    const std::vector<std::string>& repeatedKeys() const { return repeated_; }
    Json TakeRoot() { return std::move(root_); }

  private:
    struct Level {
        Json* value = nullptr;
        Json* slot = nullptr;  // in an object: the member whose value comes next
        std::string key;
    };

    /// Places a finished value in the open container (or makes it the root); returns where.
    Json* Place(Json&& value) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& top = levels_.back();
        if (top.value->is_array()) {
            auto& elements = top.value->get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        *top.slot = std::move(value);
        return top.slot;
    }
    bool Put(Json&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json&& container) {
        if (levels_.size() >= maxDepth_) {
            tooDeep_ = true;
            return false;
        }
        // Nothing is added to the parent while this child is open, so the address holds.
        levels_.push_back({Place(std::move(container)), nullptr, {}});
        return true;
    }
    bool Close() {
        levels_.pop_back();
        return true;
    }
    std::string PointerOfOpenLevels() const {
        std::string pointer;
        for (size_t i = 0; i + 1 < levels_.size(); ++i) {
            const Level& level = levels_[i];
            pointer += "/";
            pointer += level.value->is_array() ? std::to_string(level.value->size() - 1)
                                               : JsonPointerToken(level.key);
        }
        return pointer;
    }

    size_t maxDepth_;
    Json root_;
    std::vector<Level> levels_;
    std::vector<std::string> repeated_;
    bool tooDeep_ = false;
    bool failed_ = false;
    size_t failureOffset_ = 0;
    std::string failure_;
};

std::string At(std::string_view text, size_t offset) {
    const TextPosition pos = PositionOfOffset(text, offset);
    return "line " + std::to_string(pos.line) + ", column " + std::to_string(pos.column);
}

}  // namespace

TextPosition PositionOfOffset(std::string_view text, size_t offset) {
    TextPosition pos;
    offset = std::min(offset, text.size());
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++pos.line;
            pos.column = 1;
        } else {
            ++pos.column;
        }
    }
    return pos;
}

JsonReadResult ReadJson(std::string_view text, const std::string& file, size_t maxDepth) {
    JsonReadResult result;
    TreeBuilder builder(maxDepth);
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The event parser reports its faults through parse_error; whatever else escapes
        // (memory running out on a huge document) must not end the game either.
        result.errors.push_back({file, "", std::string("cannot be read: ") + e.what()});
        return result;
    }
    if (builder.tooDeep()) {
        result.errors.push_back({file, "",
                                 At(text, OffsetBeyondDepth(text, maxDepth)) +
                                     ": nested deeper than " + std::to_string(maxDepth) +
                                     " levels of arrays and objects"});
        return result;
    }
    if (builder.failed() || !parsed) {
        result.errors.push_back({file, "",
                                 At(text, builder.failureOffset()) + ": " +
                                     (builder.failure().empty() ? "not JSON" : builder.failure())});
        return result;
    }
    for (const std::string& pointer : builder.repeatedKeys())
        result.errors.push_back({file, pointer, "given twice in the same object"});
    result.document = builder.TakeRoot();
    return result;
}

std::string JsonExcerpt(const Json& value, size_t maxBytes) {
    if (value.is_string()) return QuotedExcerpt(value.get_ref<const std::string&>(), maxBytes);
    // Documents read here are at most kMaxJsonDepth deep, so dumping them is safe; the
    // dump is cut all the same.
    return Excerpt(value.dump(-1, ' ', false, Json::error_handler_t::replace), maxBytes);
}

}  // namespace eng
