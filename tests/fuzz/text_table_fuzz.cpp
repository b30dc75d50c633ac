// A language's text file: a broken one reports errors and keeps what it can, and whatever
// it holds can be looked up and filled in.
#include <array>
#include <string>
#include <vector>

#include "engine/i18n/text_format.h"
#include "engine/i18n/text_table.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::vector<eng::LoadError> errors;
    std::optional<eng::TextTable> table = eng::TextTable::Parse(text, "fuzz.json", errors);
    if (!table) {
        if (errors.empty()) fuzz::Broken("a refused text file without a reason");
        return 0;
    }
    // Every key the file could name is looked up the way the screens do, and the text
    // found is filled in as a level caption is.
    const std::array<std::string, 3> args{"12", "Level", "{0}"};
    for (size_t start = 0; start < text.size(); start = text.find('"', start + 1)) {
        const size_t end = text.find('"', start + 1);
        if (end == std::string_view::npos) break;
        if (const std::string* found = table->Find(text.substr(start + 1, end - start - 1)))
            eng::FormatText(*found, args);
    }
    eng::FormatText(text, args);
    eng::PointerToMember(text);
    return 0;
}
