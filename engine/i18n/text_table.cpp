// One language's texts, read from its file.
#include "engine/i18n/text_table.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace eng {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest names the
// line and column.
std::string WithoutExceptionTag(const char* message) {
    std::string text(message);
    if (!text.empty() && text.front() == '[') {
        const size_t end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace

std::string PointerToMember(std::string_view key) {
    // Each character is escaped once, in a single pass, so the '~' that an escape adds is not
    // escaped again: "a~/b" gives "/a~0~1b".
    std::string pointer = "/";
    for (char c : key) {
        if (c == '~')
            pointer += "~0";
        else if (c == '/')
            pointer += "~1";
        else
            pointer += c;
    }
    return pointer;
}

std::optional<TextTable> TextTable::Load(const std::filesystem::path& file,
                                         std::vector<LoadError>& errors) {
    // Binary mode hands the parser the bytes as stored, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back({file.string(), "", "cannot be read"});
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return Parse(text, file.string(), errors);
}

std::optional<TextTable> TextTable::Parse(std::string_view json, const std::string& file,
                                          std::vector<LoadError>& errors) {
    // The parsed object would keep only the last of two equal keys; the keys are watched
    // as they are read so that the lost text is reported.
    std::unordered_set<std::string> seen;
    std::vector<std::string> repeated;
    const nlohmann::json::parser_callback_t watchKeys =
        [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            // Keys of the root object arrive at depth 1; those of nested objects come deeper and
            // are ignored, as their values are refused below anyway.
            if (event == nlohmann::json::parse_event_t::key && depth == 1 && parsed.is_string()) {
                const auto& key = parsed.get_ref<const std::string&>();
                // The first sighting only fills the set, so a key given three times is listed
                // twice.
                if (!seen.insert(key).second) repeated.push_back(key);
            }
            // Returning false would make the parser drop the element.
            return true;
        };
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(json.begin(), json.end(), watchKeys);
    } catch (const nlohmann::json::parse_error& error) {
        errors.push_back({file, "", WithoutExceptionTag(error.what())});
        return std::nullopt;
    }
    if (!root.is_object()) {
        errors.push_back(
            {file, "",
             std::string("must be one object from key to text, not ") + root.type_name()});
        return std::nullopt;
    }

    TextTable table;
    // Reported only after the root has proved to be an object, so an unusable file yields just the
    // one error that stopped it.
    for (const std::string& key : repeated)
        errors.push_back(
            {file, PointerToMember(key), "key given more than once; the last text is used"});
    for (const auto& item : root.items()) {
        const nlohmann::json& value = item.value();
        if (!value.is_string()) {
            // The entry is left out of the table, so Find returns null for it and
            // Localization::Get shows its key.
            errors.push_back({file, PointerToMember(item.key()),
                              std::string("text must be a string, not ") + value.type_name()});
            continue;
        }
        table.texts_.emplace(item.key(), value.get<std::string>());
    }
    return table;
}

const std::string* TextTable::Find(std::string_view key) const {
    // The transparent hash and comparison let the view be looked up without building a string. An
    // empty text still counts as found.
    const auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

}  // namespace eng
