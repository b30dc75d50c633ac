// The localisation table: the texts of the current language by key path.
#include "engine/i18n/localization.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

// Reads each language's texts once, keeps them in a map and answers lookups from the table in use.
// SetLanguage finds or loads a table, moves the current pointer to it and then calls the
// listeners. Lookups go through that pointer and fall back to the key itself, so they also work
// before a language is set.
bool IsLanguageCode(std::string_view code) {
    if (code.empty() || code.size() > 16) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

Localization::Localization(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::vector<std::string> Localization::AvailableLanguages() const {
    std::vector<std::string> codes;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto& path = it->path();
        if (path.extension() != ".json" || !it->is_regular_file(ec)) continue;
        const std::string code = path.stem().string();
        if (IsLanguageCode(code)) codes.push_back(code);
    }
    // Directory iteration has no set order, so sorting keeps the result stable.
    std::sort(codes.begin(), codes.end());
    return codes;
}

bool Localization::SetLanguage(std::string_view code) {
    // Cleared before the early return, so choosing the current language again also leaves no old
    // errors behind.
    lastErrors_.clear();
    if (code == currentCode_ && current_) return true;

    auto found = loaded_.find(std::string(code));
    if (found == loaded_.end()) {
        const std::filesystem::path file = folder_ / (std::string(code) + ".json");
        std::error_code ec;
        // Tested before the disk is touched: a code such as "../x" is refused here and its path is
        // never opened.
        if (!IsLanguageCode(code)) {
            lastErrors_.push_back(
                {folder_.string(), "", "\"" + std::string(code) + "\" is not a language code"});
        } else if (!std::filesystem::is_regular_file(file, ec)) {
            lastErrors_.push_back(
                {file.string(), "", "no texts for language \"" + std::string(code) + "\""});
        } else if (auto table = TextTable::Load(file, lastErrors_)) {
            found = loaded_.emplace(std::string(code), std::move(*table)).first;
        }
        for (const LoadError& error : lastErrors_) LogError("Texts: ", error.ToString());
        // A failed load leaves the map and the current language untouched, so the next call for
        // this code tries the file again.
        if (found == loaded_.end()) return false;
    }
    // Map elements stay in place when the map grows, so this pointer survives later loads.
    current_ = &found->second;
    currentCode_ = found->first;
    // Told last, so a listener that calls Get already receives the new language's texts.
    NotifyListeners();
    return true;
}

std::string Localization::Get(std::string_view key) const {
    if (current_) {
        if (const std::string* text = current_->Find(key)) return *text;
    }
    // A language code cannot contain a line break, so code and key cannot run together into the
    // same marker.
    std::string marker = currentCode_ + '\n' + std::string(key);
    if (reportedMissing_.insert(std::move(marker)).second) {
        if (current_)
            LogWarning("Texts: \"", currentCode_, "\" has no text for ", key);
        else
            LogWarning("Texts: no language set when ", key, " was asked for");
    }
    return std::string(key);
}

bool Localization::Has(std::string_view key) const {
    return current_ && current_->Find(key);
}

Localization::ListenerId Localization::AddListener(std::function<void()> listener) {
    const ListenerId id = nextListenerId_++;
    listeners_.push_back({id, std::make_shared<std::function<void()>>(std::move(listener))});
    return id;
}

void Localization::RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
}

void Localization::NotifyListeners() {
    // Listeners may change the list while being called: walk a copy and skip any that
    // were removed on the way.
    const std::vector<Listener> calling = listeners_;
    for (const Listener& listener : calling) {
        const bool stillThere =
            std::any_of(listeners_.begin(), listeners_.end(),
                        [&](const Listener& current) { return current.id == listener.id; });
        // An empty function is skipped, since calling one would throw.
        if (stillThere && *listener.call) (*listener.call)();
    }
}

}  // namespace eng
