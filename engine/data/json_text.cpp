// Reading files and turning JSON syntax errors into load errors with a line and column.
#include "engine/data/json_text.h"

#include <fstream>
#include <sstream>

namespace eng {

bool ReadTextFile(const std::filesystem::path& path, const std::string& displayName,
                  std::string& out, std::vector<LoadError>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({displayName, "", "cannot open the file"});
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        errors.push_back({displayName, "", "cannot read the file"});
        return false;
    }
    out = std::move(buffer).str();
    return true;
}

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

// The library's message starts with its own tag and position; ours says line and column
// in the file's terms, so only the explanation after the last ": " of that prefix is kept.
static std::string ExplanationOf(const Json::parse_error& e) {
    std::string what = e.what();
    const std::string marker = "parse error";
    size_t at = what.find(marker);
    if (at == std::string::npos) return what;
    size_t colon = what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::optional<Json> ParseJsonText(std::string_view text, const std::string& file,
                                  std::vector<LoadError>& errors) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // e.byte counts from 1 and points at the character that could not be read.
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        TextPosition pos = PositionOfOffset(text, offset);
        errors.push_back({file, "",
                          "line " + std::to_string(pos.line) + ", column " +
                              std::to_string(pos.column) + ": " + ExplanationOf(e)});
        return std::nullopt;
    }
}

}  // namespace eng
